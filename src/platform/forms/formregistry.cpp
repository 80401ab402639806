#include "platform/forms/formregistry.h"

#include "platform/forms/placement.h"
#include "platform/forms/questions.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmapCache>

FormRegistry& forms()
{
    static FormRegistry registry;
    return registry;
}

void FormRegistry::add(const QString& name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

bool FormRegistry::has(const QString& name) const { return m_factories.contains(name); }

void FormRegistry::remove(const QString& name) { m_factories.remove(name); }

Form* FormRegistry::loaded(const QString& name) const
{
    auto it = m_instances.constFind(name);
    return it == m_instances.constEnd() ? nullptr : it.value().data();
}

Form* FormRegistry::get(const QString& name) { return get(name, HandOver{}); }

Form* FormRegistry::get(const QString& name, const HandOver& handOver)
{
    if (Form* f = loaded(name))
        return f;
    auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        return nullptr;
    Form* form = factory.value()();
    m_instances.insert(name, form);
    form->m_handOver = handOver;
    handContext(form);
    form->runLoad();
    // A load may unload the form again (a refusal); the instance is then gone.
    return loaded(name);
}

Form* FormRegistry::show(const QString& name, const HandOver& handOver)
{
    Form* form = get(name, handOver);
    if (!form)
        return nullptr;
    form->m_handOver = handOver;
    handContext(form);
    showForm(form);
    return form;
}

void FormRegistry::handContextAgain()
{
    for (const QPointer<Form>& f : std::as_const(m_instances))
        if (f)
            handContext(f);
}

void FormRegistry::handContext(Form* form) const { form->m_working = m_contextSource ? m_contextSource() : nullptr; }

void FormRegistry::showForm(Form* form)
{
    // The form in front when this one is shown opened it: closed, this one hands the
    // keyboard back to it.
    if (m_lastActive && m_lastActive != form)
        form->m_openedBy = m_lastActive;
    form->runShown();
    if (form->kind() == Form::Kind::MdiChild && m_mdi) {
        QMdiSubWindow* sub = form->subWindow();
        if (!sub) {
            sub = m_mdi->addSubWindow(form);
            sub->setAttribute(Qt::WA_DeleteOnClose, true);
            sub->setWindowTitle(form->windowTitle());
            placement::firstPlace(sub, form);
        }
        sub->show();
        form->show();
        sub->raise();
        // A child opened from a window of its own (a list, a report) comes to the front
        // with the keyboard: the main window is raised and activated too.
        QWidget* main = m_mdi->window();
        if (main != QApplication::activeWindow()) {
            main->raise();
            main->activateWindow();
        }
        m_mdi->setActiveSubWindow(sub);
        // The child counts as in front now, whenever the window system reports the main
        // window's activation.
        activated(form);
        // After the activation, which may place the form and focus a box of its own.
        placement::keepInside(sub);
        placement::giveFirstFocus(form);
        return;
    }
    if (form->kind() == Form::Kind::MdiChild && !form->isWindow())
        form->setParent(nullptr);
    // A window not on the screen yet runs its activation first, which sizes and places
    // it: the window manager frames a window at the size it is mapped with, and a resize
    // right after the mapping may be lost, leaving the window cut short. The window
    // system's own report of the activation then finds it active already.
    if (!form->isVisible()) {
        activated(form);
        if (form->isUnloaded() || loaded(form->formName()) != form)
            return;
    }
    form->show();
    form->raise();
    form->activateWindow();
    // The window system reports the activation later, or not at all for a window that
    // is already active: a shown form counts as active now. Its own report that
    // follows then finds it active already.
    activated(form);
    // After the activation, which may size the window: its frame stands on the screen.
    form->keepOnScreenOnceFramed(Form::kFrameTries);
    placement::giveFirstFocus(form);
}

void FormRegistry::activated(Form* form)
{
    if (m_mdi && form == m_mdi->window()) {
        if (QMdiSubWindow* sub = m_mdi->activeSubWindow())
            if (auto* child = qobject_cast<Form*>(sub->widget()))
                form = child;
    }
    if (form == m_lastActive)
        return;
    m_lastActive = form;
    m_history.removeAll(QPointer<Form>(form));
    m_history.removeAll(QPointer<Form>());
    m_history.append(form);
    form->runActivate();
}

bool FormRegistry::isShown(const Form* f, const Form* closed) const
{
    return f && f != closed && !f->isUnloaded() && f->isVisible() && loaded(f->formName()) == f;
}

void FormRegistry::bringBackAfter(const Form* closed)
{
    // The window that opened the closed one, or the one that opened that where it is
    // gone; else the one in front before it. What was in front meanwhile does not count:
    // a child of the main window that closes makes the main window's next child active
    // (the desktop) before the window behind it is brought back.
    Form* back = nullptr;
    // Each form opened by the next: at most one step per form (openers may go round).
    qsizetype steps = m_history.size() + 1;
    for (Form* by = closed->m_openedBy; by && !back && steps-- > 0; by = by->m_openedBy)
        if (isShown(by, closed))
            back = by;
    for (auto it = m_history.crbegin(); !back && it != m_history.crend(); ++it)
        if (isShown(*it, closed))
            back = *it;
    if (back)
        bringToFront(back);
}

void FormRegistry::bringToFront(Form* f)
{
    if (QMdiSubWindow* sub = f->subWindow()) {
        QWidget* main = sub->window();
        main->raise();
        main->activateWindow();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        f->raise();
        f->activateWindow();
    }
    // The box the clerk left keeps the keyboard; a form never typed into gets its first.
    if (QWidget* box = f->focusWidget(); box && box->isVisible() && box->isEnabled())
        box->setFocus(Qt::ActiveWindowFocusReason);
    else
        placement::giveFirstFocus(f);
}

void FormRegistry::hidden(Form* form)
{
    if (form == m_lastActive)
        m_lastActive = nullptr;
}

void FormRegistry::unload(const QString& name)
{
    Form* form = loaded(name);
    if (!form)
        return;
    // A form stays while a question it asked waits for its answer: the code that asked
    // is still running on it (a press that reaches the form then, such as EXIT through
    // a screen reader, is refused).
    if (questions::openOver(form))
        return;
    m_instances.remove(name);
    const bool inFront = form == m_lastActive;
    form->runUnload();
    if (auto* sub = form->subWindow()) {
        form->hide();
        sub->hide();
        sub->deleteLater();
    } else {
        // A shown window is closed, not hidden: the program ends when its last
        // window closes, and a hidden one would leave it running without a window.
        if (!(form->isWindow() && form->isVisible() && form->close()))
            form->hide();
        form->deleteLater();
    }
    // The style draws a control's face once and keeps it in the program-wide pixmap
    // cache under a key that holds the control's palette; the palettes of a closed form's
    // controls never come again, so what was kept for them would stay unused until the
    // cache's limit, some 10 MB, pushes it out. Its open neighbours draw theirs anew.
    QPixmapCache::clear();
    if (inFront)
        bringBackAfter(form);
}

void FormRegistry::forget(Form* form)
{
    auto it = m_instances.find(form->formName());
    if (it != m_instances.end() && (it.value() == form || it.value().isNull()))
        m_instances.erase(it);
}

void FormRegistry::setMdiArea(QMdiArea* area)
{
    if (m_mdi && m_mdi != area) {
        // The children of the old main window close with it, each through its unload.
        const auto names = m_instances.keys();
        for (const QString& name : names) {
            Form* f = loaded(name);
            if (f && f->subWindow() && f->subWindow()->mdiArea() == m_mdi)
                unload(name);
        }
    }
    m_mdi = area;
    if (!area)
        return;
    // A child that closes hands the front to the child that was active before it, not
    // to the first one made (the desktop).
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    placement::keepChildrenInside(area);
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [this, area](QMdiSubWindow* sub) {
        if (!sub)
            return;
        // A child that closes makes the area's next child active (the desktop), also
        // when a window of its own is in front by then: that is no activation of the
        // next child, which counts when the main window comes to the front.
        if (QWidget* front = QApplication::activeWindow(); front && front != area->window())
            return;
        if (auto* form = qobject_cast<Form*>(sub->widget()))
            activated(form);
    });
}

void FormRegistry::unloadAll()
{
    const auto names = m_instances.keys();
    for (const QString& name : names)
        unload(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool FormRegistry::closeAllBut(const QList<const Form*>& keep)
{
    if (!mayQuitAll(keep))
        return false;
    const auto names = m_instances.keys();
    for (const QString& name : names)
        if (Form* f = loaded(name); f && !keep.contains(f))
            unload(name);
    return true;
}

bool FormRegistry::mayQuitAll(const QList<const Form*>& except)
{
    QList<QPointer<Form>> order;
    if (m_mdi) {
        const auto subs = m_mdi->subWindowList(QMdiArea::StackingOrder);
        for (auto it = subs.rbegin(); it != subs.rend(); ++it)
            if (auto* form = qobject_cast<Form*>((*it)->widget()))
                order.append(form);
    }
    for (const QPointer<Form>& f : std::as_const(m_instances))
        if (f && !f->subWindow() && !order.contains(f))
            order.append(f);
    for (const QPointer<Form>& f : std::as_const(order)) {
        if (!f || except.contains(f) || f->isUnloaded() || !f->isVisible())
            continue;
        if (QMdiSubWindow* sub = f->subWindow()) {
            if (m_mdi && m_mdi->activeSubWindow() != sub)
                m_mdi->setActiveSubWindow(sub);
        } else {
            f->raise();
            f->activateWindow();
        }
        if (!f->mayQuit())
            return false;
    }
    return true;
}
