/*
 * Puts plain forms into the shared form registry under borrowed names and takes them out again,
 * working from the list of names it registered.
 */
#include "stubforms.h"

#include "testenv.h"

#include <gtest/gtest.h>

StubForms::StubForms(const QStringList& names, Form::Kind kind)
{
    // The name and kind are captured by value, because the factory runs when a form is first
    // loaded, after this loop has ended.
    for (const QString& name : names)
        registerStub(name, [name, kind] { return new Form(name, kind); });
}

StubForms::~StubForms()
{
    // Each form is unloaded while its name is still registered, and only then is the name removed.
    for (const QString& name : m_names) {
        forms().unload(name);
        forms().remove(name);
    }
}

void StubForms::registerStub(const QString& name, FormRegistry::Factory factory)
{
    // The stand-in is dropped afterwards, so it must not hide a real form.
    if (forms().has(name))
        ADD_FAILURE() << "a real form is registered as " << name.toStdString();
    forms().add(name, std::move(factory));
    m_names << name;
}

QStringList StubForms::shown() const
{
    QStringList out;
    for (const QString& name : m_names)
        if (Form* f = forms().loaded(name); f && f->isVisible())
            out << name;
    return out;
}

void StubForms::unloadAll() const
{
    for (const QString& name : m_names)
        forms().unload(name);
    settle();
}
