#pragma once

#include "platform/forms/form.h"
#include "platform/forms/formregistry.h"

#include <QStringList>
#include <gtest/gtest.h>

// Stand-ins for forms other folders build: registered under the real names for the
// life of the object, so the shell can show them and a test can see what was shown.
class StubForms
{
public:
    explicit StubForms(const QStringList& names, Form::Kind kind = Form::Kind::MdiChild) : m_names(names)
    {
        for (const QString& name : names) {
            // The stand-in is dropped afterwards, so it must not hide a real form.
            if (forms().has(name))
                ADD_FAILURE() << "a real form is registered as " << name.toStdString();
            forms().add(name, [name, kind] { return new Form(name, kind); });
        }
    }
    ~StubForms()
    {
        for (const QString& name : m_names) {
            forms().unload(name);
            forms().remove(name);
        }
    }
    StubForms(const StubForms&) = delete;
    StubForms& operator=(const StubForms&) = delete;

    // The names of the stand-ins that are open and visible.
    QStringList shown() const
    {
        QStringList out;
        for (const QString& name : m_names)
            if (Form* f = forms().loaded(name); f && f->isVisible())
                out << name;
        return out;
    }
    void unloadAll() const
    {
        for (const QString& name : m_names)
            forms().unload(name);
    }

private:
    QStringList m_names;
};
