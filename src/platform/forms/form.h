#pragma once

#include "platform/forms/handover.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QMdiSubWindow;

// One screen of the program. Every form has a single program-wide instance that the
// form registry creates on first touch; its Form_Load runs then, hidden. Form_Activate
// runs each time the form becomes the active window (or active MDI child).
// The working year, firm and user a form works for: defined above the forms run time
// (common/firm/working.h), which carries it without reading it.
struct Working;

class Form : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { MdiChild, TopLevel };

    Form(const QString& name, Kind kind);
    ~Form() override;

    QString formName() const { return m_name; }
    Kind kind() const { return m_kind; }

    // Shows the form modeless through the registry: brings it to the front when shown.
    void Show();
    // Closes the form and drops its instance; the next touch loads it afresh.
    void Unload();
    // The form's QUIT: its quit question first (as its Esc and its window's close ask),
    // then Unload on Yes. False when the form stays.
    bool tryQuit();

    // Geometry in twips; for an MDI child the sub-window is moved and sized.
    void setTwipsGeometry(double left, double top, double width, double height);
    void setTwipsSize(double width, double height);
    void setTwipsPos(double left, double top);
    // The size in pixels the form last gave itself through the setters above; empty
    // when it gave none. A window of its own is held to it once framed.
    QSize ownSize() const { return m_ownSize; }
    void setBackColor(const QColor& colour);
    // A window of its own (not a child of the main window) is moved back inside the
    // screen's free area, title bar included; the geometry setters above do so each time.
    void keepOnScreen();
    // The same now, and again every kFrameWait ms (at most `tries` times in all) until the
    // window manager has framed the window and its frame's margins are known; framed, a
    // window that lost the size it gave itself takes it again.
    void keepOnScreenOnceFramed(int tries);
    static constexpr int kFrameTries = 40;
    static constexpr int kFrameWait = 50;

    QMdiSubWindow* subWindow() const;
    // True once the form's unload ran: it is on its way out, its controls' event
    // steps (keys, focus, lost-focus checks) no longer run.
    bool isUnloaded() const { return m_unloaded; }
    // The form of a control: its nearest Form ancestor (or itself), or none.
    static Form* of(QWidget* w);

    // The question the form's QUIT asks before typed work goes: true when the form may
    // close. The window's own close (its title bar button, Alt+F4, the close of its
    // MDI frame) asks it too and leaves the form as it was on No; a form that sets
    // none closes at once. Unload never asks: its caller has decided.
    void setQuitQuestion(std::function<bool()> mayQuit) { m_mayQuit = std::move(mayQuit); }
    // Asks that question now (true at once for a form that sets none, or is unloaded).
    bool mayQuit() const { return m_unloaded || !m_mayQuit || m_mayQuit(); }

    // What the opening that showed the form last handed it (nothing for a plain show).
    const HandOver& handOver() const { return m_handOver; }
    // What the program hands every opening besides (its working period, the firm and the
    // user the form works for; FormRegistry::setContextSource), taken when the form was
    // last created or shown. The forms run time carries it without reading it; none
    // while the program sets no source.
    const Working* workingHanded() const { return m_working.get(); }

    // Called by the registry; forms override the hooks below.
    void runLoad();
    void runActivate();
    void runShown() { Form_Shown(); }

protected:
    // A report window's Esc: it closes the window from whichever control holds the
    // keyboard (a control with an Esc of its own keeps it), by the window's QUIT.
    void closesOnEscape();
    // Every form closes by Esc that no control of it took, and by Alt+F4, as by its QUIT
    // (its quit question first): the keys that follow go to the window behind. A form
    // whose screen gives Esc no meaning keeps it doing nothing (Alt+F4 still closes it);
    // the desktop under the main window's children hands both keys on to the main window.
    void escapeDoesNothing() { m_escapeCloses = false; }
    void keysGoToMainWindow() { m_escapeCloses = false; m_altF4Closes = false; }
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Runs each time code shows the form through the registry (a menu item, a button,
    // another form that opens it), before it comes to the front; not when the clerk
    // merely comes back to its window. What a caller handed over is read here.
    virtual void Form_Shown() {}
    // Runs before the form goes away, however it is closed.
    virtual void Form_Unload() {}

    bool event(QEvent* e) override;
    // Enter on a focused push or tool button presses it, as Space does. A control that
    // answers Enter itself has taken the key before it reaches the form. Ctrl+F4, Alt+F4
    // and an Esc no control took are the form's QUIT.
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class FormRegistry;
    void runUnload();
    void dropFocus();
    // Framed: takes the size it gave itself again where the window has another.
    void keepOwnSize();

    QString m_name;
    Kind m_kind;
    bool m_unloaded = false;
    bool m_escapeCloses = true;
    bool m_altF4Closes = true;
    std::function<bool()> m_mayQuit;
    HandOver m_handOver;
    // The form in front when the registry last showed this one; none when none was.
    QPointer<Form> m_openedBy;
    std::shared_ptr<const Working> m_working;
    QSize m_ownSize;
    bool m_sizeOnceFramed = false;
};
