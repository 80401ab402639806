#pragma once

#include "platform/forms/form.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

#include <QMdiArea>

// The program-wide instances of the forms. A form is created, hidden and loaded, the
// first time any code touches it; Show brings a shown form to the front without
// loading it again. Forms of different folders reach each other by name, so a menu
// can ask whether a form is built (has) before it offers it.
class FormRegistry
{
public:
    using Factory = std::function<Form*()>;
    // What every opening hands its form as Form::workingHanded(), asked afresh at each
    // creation and each show: a form works on the values in force when it was opened.
    using ContextSource = std::function<std::shared_ptr<const Working>()>;

    void add(const QString& name, Factory factory);
    void setContextSource(ContextSource source) { m_contextSource = std::move(source); }
    // Every loaded form is handed the context anew: what it holds changed under forms
    // that stay open (the firm's texts saved).
    void handContextAgain();
    bool has(const QString& name) const;
    // Forgets a form's factory (tests that stand in for a form); a loaded instance stays.
    void remove(const QString& name);
    // Every factory as registered, and a saved set put back whole: a test keeps the
    // forms it registers to itself.
    QHash<QString, Factory> factories() const { return m_factories; }
    void setFactories(QHash<QString, Factory> factories) { m_factories = std::move(factories); }

    // The instance, created and loaded when it does not exist; nullptr for an unknown name.
    Form* get(const QString& name);
    // The same for an opening that hands the form something: a form this creates has
    // it during its load already.
    Form* get(const QString& name, const HandOver& handOver);
    template <class T> T* get(const HandOver& handOver = {})
    {
        const QString name = QString::fromLatin1(T::Name);
        if (!has(name))
            add(name, [] { return new T; });
        return static_cast<T*>(get(name, handOver));
    }
    // The instance when loaded, else nullptr; never creates it.
    Form* loaded(const QString& name) const;
    bool isLoaded(const QString& name) const { return loaded(name) != nullptr; }

    // Creates (and loads) when needed, shows modeless and activates, handing the form
    // what the opening gives it (nothing by default: what an earlier opening handed
    // it is gone).
    Form* show(const QString& name, const HandOver& handOver = {});
    template <class T> T* show(const HandOver& handOver = {})
    {
        get<T>(handOver);
        return static_cast<T*>(show(QString::fromLatin1(T::Name), handOver));
    }
    void unload(const QString& name);

    // MDI children are placed in this area; without one they show as windows.
    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const { return m_mdi; }

    // Unloads every form (tests, end of run).
    void unloadAll();
    // Before the program ends: each shown form but `except` asks its own quit question,
    // brought to the front first (the children of the main window from the front one
    // down, then the windows of their own). False at the first No; that form stays in
    // front and nothing is closed.
    bool mayQuitAll(const Form* except) { return mayQuitAll(QList<const Form*>{except}); }
    bool mayQuitAll(const QList<const Form*>& except);
    // Closes every form but those of `keep`, each after its own quit question as above;
    // false, closing nothing, at the first No.
    bool closeAllBut(const QList<const Form*>& keep);

    // A window of the program became active. Form_Activate runs when the form that is
    // now active differs from the last one: coming back from a message box or from
    // another program is no activation, coming back from another form is. For the main
    // window, the form is its active child.
    void activated(Form* form);
    // A hidden form is no longer the active one: shown again, it is activated again.
    void hidden(Form* form);

private:
    friend class Form;
    void showForm(Form* form);
    void forget(Form* form);
    // After the form in front closed: the form that opened it, still shown (else the
    // one that was in front before it), comes to the front with the keyboard.
    void bringBackAfter(const Form* closed);
    void bringToFront(Form* f);
    // Shown and still the loaded instance of its name, and not `closed`.
    bool isShown(const Form* f, const Form* closed) const;
    void handContext(Form* form) const;

    QHash<QString, Factory> m_factories;
    ContextSource m_contextSource;
    QHash<QString, QPointer<Form>> m_instances;
    QPointer<QMdiArea> m_mdi;
    QPointer<Form> m_lastActive;
    // The forms in the order they were last active, the newest last.
    QList<QPointer<Form>> m_history;
};

FormRegistry& forms();

// Registers the form class T under its name (T::Name), created with its default
// constructor on first touch.
template <class T> void registerForm()
{
    forms().add(QString::fromLatin1(T::Name), [] { return new T; });
}
