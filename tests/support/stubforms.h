#pragma once

#include "platform/forms/form.h"
#include "platform/forms/formregistry.h"

#include <QStringList>

// Stand-ins for forms the code under test opens by name but this test does not build:
// registered under the real names for the life of the object, so a test can see which
// were shown, and dropped again at the end, so none leaks into the next test.
class StubForms
{
public:
    explicit StubForms(const QStringList& names = {}, Form::Kind kind = Form::Kind::MdiChild);
    ~StubForms();
    StubForms(const StubForms&) = delete;
    StubForms& operator=(const StubForms&) = delete;

    // A stand-in class of the test's own (one that records what it is handed),
    // registered under T::Name; forms().get<T>() then loads it.
    template <class T> void add()
    {
        registerStub(QString::fromLatin1(T::Name), [] { return new T; });
    }

    // The names of the stand-ins that are open and visible, in registration order.
    QStringList shown() const;
    // Unloads every stand-in and lets the deferred deletes run.
    void unloadAll() const;

private:
    void registerStub(const QString& name, FormRegistry::Factory factory);
    QStringList m_names;
};
