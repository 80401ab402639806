#include "platform/forms/form.h"

#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/placement.h"
#include "platform/forms/questions.h"
#include "platform/forms/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

Form::Form(const QString& name, Kind kind) : m_name(name), m_kind(kind)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form()
{
    runUnload();
    forms().forget(this);
}

void Form::Show()
{
    m_handOver = {};
    forms().handContext(this);
    forms().showForm(this);
}

void Form::Unload() { forms().unload(m_name); }

void Form::closesOnEscape()
{
    events::onEscape(this, [this] { tryQuit(); });
}

bool Form::tryQuit()
{
    // A press that reaches the form while a question it asked is open (EXIT through a
    // screen reader) waits for that answer: it asks no second question over it.
    if (questions::openOver(this) || !mayQuit())
        return false;
    Unload();
    return true;
}

QMdiSubWindow* Form::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void Form::setTwipsGeometry(double left, double top, double width, double height)
{
    const QRect rect(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
    m_ownSize = rect.size();
    if (auto* sub = subWindow()) {
        sub->setGeometry(rect);
        placement::keepInside(sub);
    } else {
        move(rect.topLeft());
        resize(rect.size());
        keepOnScreen();
    }
}

void Form::keepOnScreen()
{
    // A window of its own stands on the screen's free area, its title bar included:
    // moved back in where it stands out (a window larger than the area keeps its size
    // and its top left corner in the area).
    if (!isWindow())
        return;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // The frame's margins as the window system has them now. The widget's own frame
    // geometry is the one of its last move or resize, which may be from before the
    // window manager framed it: a window placed by that stood with its title bar and
    // close box above the screen.
    QWindow* handle = isVisible() ? windowHandle() : nullptr;
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    const QRect f = margins.isNull() ? frameGeometry() : geometry().marginsAdded(margins);
    QPoint at = f.topLeft();
    if (f.right() > area.right())
        at.setX(area.right() - f.width() + 1);
    if (f.bottom() > area.bottom())
        at.setY(area.bottom() - f.height() + 1);
    at.setX(std::max(at.x(), area.left()));
    at.setY(std::max(at.y(), area.top()));
    if (at == f.topLeft())
        return;
    if (margins.isNull())
        move(at);
    else
        // Placed by its inside, the frame's margins being known here and not yet to the
        // widget.
        handle->setPosition(at + QPoint(margins.left(), margins.top()));
}

void Form::keepOnScreenOnceFramed(int tries)
{
    keepOnScreen();
    // A platform that draws no frames (the offscreen one of the tests) never gives margins.
    static const bool frames = QGuiApplication::platformName() != QLatin1String("offscreen")
                               && QGuiApplication::platformName() != QLatin1String("minimal");
    const QWindow* handle = windowHandle();
    if (!frames || !handle || !isVisible())
        return;
    if (!handle->frameMargins().isNull()) {
        // Once for each showing: a size the clerk gives the window later stays.
        if (std::exchange(m_sizeOnceFramed, false))
            keepOwnSize();
        return;
    }
    if (tries <= 1)
        return;
    QTimer::singleShot(kFrameWait, this, [this, tries] { keepOnScreenOnceFramed(tries - 1); });
}

void Form::keepOwnSize()
{
    // As large as the screen's free area holds with the frame around it.
    if (!isWindow() || m_ownSize.isEmpty() || isMaximized() || isMinimized())
        return;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QWindow* handle = windowHandle();
    if (!s || !handle)
        return;
    const QMargins m = handle->frameMargins();
    const QSize room = s->availableGeometry().size().shrunkBy(m);
    const QSize want = m_ownSize.boundedTo(room);
    if (size() == want)
        return;
    resize(want);
    keepOnScreen();
}

void Form::setTwipsSize(double width, double height)
{
    const QSize size(twips::toPixels(width), twips::toPixels(height));
    m_ownSize = size;
    if (auto* sub = subWindow()) {
        sub->resize(size);
        placement::keepInside(sub);
    } else {
        resize(size);
    }
}

void Form::setTwipsPos(double left, double top)
{
    const QPoint pos(twips::toPixels(left), twips::toPixels(top));
    if (auto* sub = subWindow()) {
        sub->move(pos);
        placement::keepInside(sub);
    } else {
        move(pos);
    }
}

void Form::setBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::runLoad() { Form_Load(); }

void Form::runActivate() { Form_Activate(); }

Form* Form::of(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* form = qobject_cast<Form*>(p))
            return form;
    return nullptr;
}

void Form::runUnload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Form_Unload();
    dropFocus();
}

void Form::dropFocus()
{
    // The control that holds the focus, or that the form and the windows above it
    // remember as their focus, lets go of it before the form is hidden and deleted:
    // the main window would otherwise keep pointing at a control that no longer
    // exists, and touch it when its own focus moves.
    for (int guard = 0; guard < 8; ++guard) {
        QWidget* held = QApplication::focusWidget();
        QWidget* own = focusWidget();
        QWidget* w = held && isAncestorOf(held) ? held : own && own != this ? own : nullptr;
        if (!w)
            return;
        w->clearFocus();
    }
}

bool Form::event(QEvent* e)
{
    // Top-level forms learn of their activation from the window system; MDI children
    // from the MDI area (see FormRegistry::setMdiArea).
    if (e->type() == QEvent::WindowActivate && isWindow()) {
        forms().activated(this);
        // The window manager frames a window only after it is shown, and its frame's
        // margins may come after its activation: the window is placed again then, and
        // again until the margins are known, so its title bar and close box stand on
        // the screen too.
        QTimer::singleShot(0, this, [this] { keepOnScreenOnceFramed(kFrameTries); });
    } else if (e->type() == QEvent::Show && isWindow()) {
        m_sizeOnceFramed = true;
    } else if (e->type() == QEvent::Hide)
        forms().hidden(this);
    return QWidget::event(e);
}

void Form::keyPressEvent(QKeyEvent* e)
{
    if (events::isEnter(e) && !e->isAutoRepeat()) {
        QWidget* focused = QApplication::focusWidget();
        auto* button = qobject_cast<QAbstractButton*>(focused);
        const bool pressable = qobject_cast<QPushButton*>(focused) || qobject_cast<QToolButton*>(focused);
        if (button && pressable && isAncestorOf(button) && button->isEnabled() && button->isVisible()) {
            e->accept();
            button->click();
            return;
        }
    }
    // Ctrl+F4 closes the window it reaches, as the window's close does (its quit
    // question first), also where no window frame took it as its own.
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::ControlModifier) {
        e->accept();
        tryQuit();
        return;
    }
    // Alt+F4 closes the window in front: a window of its own as its frame's close does
    // (the main window's is the program's Exit), a child of the main window by its QUIT.
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::AltModifier && m_altF4Closes) {
        e->accept();
        if (isWindow())
            close();
        else
            tryQuit();
        return;
    }
    // An Esc that no control took leaves the form, as its QUIT does.
    if (events::isEscape(e) && m_escapeCloses) {
        e->accept();
        if (!e->isAutoRepeat())
            tryQuit();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form::closeEvent(QCloseEvent* e)
{
    // Closing a form's window unloads it: the next touch creates a new instance. Not
    // while a question it asked is open: the code that asked still runs on the form.
    if (questions::openOver(this)) {
        e->ignore();
        return;
    }
    // The window's close is the form's QUIT: typed work goes only when the clerk says so.
    if (!mayQuit()) {
        e->ignore();
        return;
    }
    e->accept();
    const bool inFront = forms().m_lastActive == this;
    runUnload();
    forms().forget(this);
    if (auto* sub = subWindow())
        sub->deleteLater();
    else
        deleteLater();
    if (inFront)
        forms().bringBackAfter(this);
}
