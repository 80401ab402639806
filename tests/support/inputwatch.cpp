#include "inputwatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstdio>

namespace {
QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("<none>");
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        s += QLatin1Char('#') + w->objectName();
    if (w->parentWidget() && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))) if (w->parentWidget() && !w->parentWidget()->objectName().isEmpty())
        s += QStringLiteral("(in ") + w->parentWidget()->objectName() + QLatin1Char(' ')
             + QString::fromLatin1(w->parentWidget()->metaObject()->className()) + QLatin1Char(')');
    return s;
}
QString testName()
{
    auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return t ? QString::fromLatin1(t->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(t->name())
             : QStringLiteral("?");
}
// The tests whose steps the watcher names and that may take them, each with the reason.
// Every other test fails on a step it reports.
struct Allowed
{
    const char* test;
    const char* reason;
};
const Allowed allowed[] = {
    {"FRMCPDT.NameAndYearMayNotBeLeftEmpty",
     "the year box is emptied by keys no clerk's could send (the name's check keeps the focus): the "
     "screen as a record stored without both opens"},
    {"FRMSADM.LockedUntilTheAccessCodeAndLockedAgainByAWrongOne",
     "the clerk clicks a box in sight; the focus leaving the code box on that press locks the panel and "
     "hides the box before the press reaches it, which is what the test asserts"},
};

bool isAllowed(const QString& test)
{
    for (const Allowed& a : allowed)
        if (test == QLatin1String(a.test))
            return true;
    return false;
}

void report(const QString& step)
{
    std::fprintf(stderr, "%s\n", qPrintable(step));
    if (!isAllowed(testName()) && ::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "a step the clerk could not take: " << step.toStdString();
}

class Watch : public QObject {
public:
    explicit Watch(QObject* owner) : QObject(owner) {}
    // The event last looked at and where it went: an event the receiver ignored goes on
    // to its parent, which is no new key or click.
    const QEvent* last = nullptr;
    QPointer<QWidget> lastReceiver;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!e->spontaneous() || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        const bool passedOn = e == last && lastReceiver && lastReceiver->parentWidget() == w;
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress
            || e->type() == QEvent::MouseButtonDblClick)
            lastReceiver = w;
        if (passedOn)
            return false;
        if (e->type() == QEvent::KeyPress) {
            last = e;
            auto* k = static_cast<QKeyEvent*>(e);
            QWidget* f = QApplication::focusWidget();
            // An open pop-up list takes the keys typed while its box keeps the focus.
            if (w != f && w->window()->windowType() != Qt::Popup) {
                const bool anc = f && w->isAncestorOf(f);
                report(QStringLiteral("WATCH KEY %1 key=%2 to=%3 focus=%4%5")
                           .arg(testName(), QKeySequence(k->keyCombination()).toString(), describe(w), describe(f),
                                anc ? QStringLiteral(" (ancestor)") : QString()));
            }
        } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            last = e;
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint p = m->position().toPoint();
            QWidget* win = w->window();
            QString why;
            if (!w->isVisible())
                why = QStringLiteral("hidden");
            else if (!w->rect().contains(p) || !w->visibleRegion().contains(p))
                why = QStringLiteral("outside sight rect=%1,%2 visible=%3,%4,%5,%6 exposed=%7 at=%8")
                          .arg(w->width()).arg(w->height())
                          .arg(w->visibleRegion().boundingRect().x()).arg(w->visibleRegion().boundingRect().y())
                          .arg(w->visibleRegion().boundingRect().width()).arg(w->visibleRegion().boundingRect().height())
                          .arg(win->windowHandle() && win->windowHandle()->isExposed())
                          .arg(describe(win->childAt(w->mapTo(win, p))));
            else {
                QWidget* at = win->childAt(w->mapTo(win, p));
                if (!at)
                    at = win;
                if (at != w && !w->isAncestorOf(at))
                    why = QStringLiteral("covered by ") + describe(at);
                else if (win != QApplication::activeWindow() && win->windowType() != Qt::Popup) {
                    // A window in front is brought forward by the clerk's click on it, as
                    // activate() does; the offscreen stacking does not follow that.
                    QWidget* top = QApplication::widgetAt(w->mapToGlobal(p));
                    if (top && top != w && !w->isAncestorOf(top) && top->window() != win)
                        why = QStringLiteral("in a window behind ") + describe(top->window());
                }
            }
            if (!why.isEmpty())
                report(QStringLiteral("WATCH CLICK %1 on=%2 at=%3,%4 %5")
                           .arg(testName(), describe(w))
                           .arg(p.x())
                           .arg(p.y())
                           .arg(why));
        }
        return false;
    }
};
}

void installInputWatch()
{
    // On in every run, by ctest or by hand; HD_WATCH_INPUT=0 turns it off to look at a
    // test's own failure first.
    if (qgetenv("HD_WATCH_INPUT") != "0")
        qApp->installEventFilter(new Watch(qApp)); // the application owns it: nothing is left at exit
}
