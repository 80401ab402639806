#include "platform/forms/questions.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace questions {

namespace {

// The widget each open box was asked from, innermost last.
std::vector<QPointer<QWidget>> g_askers;

struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> fn;
};
std::vector<Waiting> g_waiting;

} // namespace

Asking::Asking()
{
    QWidget* asker = QApplication::focusWidget();
    g_askers.emplace_back(asker ? asker : QApplication::activeWindow());
}

Asking::~Asking()
{
    g_askers.pop_back();
    if (!g_askers.empty())
        return;
    std::vector<Waiting> waiting;
    waiting.swap(g_waiting);
    for (Waiting& w : waiting)
        if (w.context)
            QTimer::singleShot(0, w.context.data(), std::move(w.fn));
}

bool openOver(const QWidget* w)
{
    if (!w)
        return false;
    // Up through windows too: a dialog goes with the form it belongs to.
    for (const QPointer<QWidget>& asker : g_askers)
        for (const QWidget* p = asker.data(); p; p = p->parentWidget())
            if (p == w)
                return true;
    return false;
}

void whenAnswered(QObject* context, std::function<void()> fn)
{
    if (g_askers.empty()) {
        fn();
        return;
    }
    g_waiting.push_back({context, std::move(fn)});
}

} // namespace questions
