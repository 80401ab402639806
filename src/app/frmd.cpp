#include "app/frmd.h"

#include "app/frmmm.h"
#include "app/picturebutton.h"
#include "app/shellaction.h"
#include "app/startup.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "db/paths.h"
#include "users/rights.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/picture.h"
#include "platform/forms/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

// The desktop holds the keyboard whenever no screen is open. A plain widget is a filler
// to a screen reader, which then reports nothing focused: the desktop is a panel to it,
// named, so the clerk hears where the keyboard is.
QAccessibleInterface* desktopPanel(const QString& className, QObject* object)
{
    if (className != QLatin1String(FRMD::staticMetaObject.className()))
        return nullptr;
    auto* w = qobject_cast<QWidget*>(object);
    return w ? new QAccessibleWidget(w, QAccessible::Pane) : nullptr;
}

constexpr rights::Step kSadm = rights::Step::SupervisorDesktop;
const char* const kQuit = "Command13";

ShellAction opensFor(const char* form, CallerTag tag) { return shell::opensFor(QLatin1String(form), tag); }

} // namespace

const std::vector<DesktopButton>& FRMD::buttons()
{
    using shell::guarded;
    using shell::opens;
    static const std::vector<DesktopButton> table = {
        // A new account from the desktop goes back to no form.
        {"Command1", "Ledger Creation", false, 480, 2, opensFor("FRMACN", CallerTag::None)},
        {"Command2", "Doctor Master", false, 1320, 3, opensFor("FRMDRE", CallerTag::PRODUCT)},
        {"Command3", "Charge Master", false, 2160, 4, opens("FRMFNA")},
        {"Command6", "Schedule", false, 3000, 5, guarded(kSadm, shell::NotAuthorisedMixed, "FRMREMI")},
        {"Command15", "Reminder", false, 3840, 1, guarded(kSadm, shell::NotAuthorisedUpper, "FRMREMINL")},
        {"Command16", "Reshedule", false, 4680, 14,
         guarded(kSadm, shell::NotAuthorisedUpper, opensFor("FRMREMI_E", CallerTag::FRMOLED))},
        {kQuit, "Quit", false, 5520, 12, {}},
        {"Command7", "OPD", true, 480, 6, opens("FRMNKOTO")},
        // Handed no IPD number: a new admission.
        {"Command8", "IPD Registration", true, 1320, 7, opens("FRMAC")},
        {"Command9", "IPD", true, 2160, 8, opens("FRMNKOT")},
        {"Command10", "Receipt", true, 3000, 9, opensFor("FRMNKOTR", CallerTag::FRMHST)},
        {"Command11", "Ledger", true, 3840, 10,
         guarded(kSadm, shell::NotAuthorisedMixed, opensFor("FRMRPL", CallerTag::FRMOLED))},
        {"Command12", "Discharge", true, 4680, 11, opensFor("FRMHIST", CallerTag::FRMHST)},
        {"Command17", "Search", true, 5520, 15, opens("FRMSEARCH")},
        {"Command14", "Bulk SMS", true, 6360, 13,
         guarded(kSadm, shell::NotAuthorisedMixed, opensFor("FRMLIST", CallerTag::FRMSTOCK))},
    };
    return table;
}

namespace {

QLabel* label(QWidget* parent, const char* name, const QFont& font, const QColor& colour)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // The company, its address and the year label are shown as typed, never as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QFont labelFont(const char* family, int points, bool bold)
{
    QFont f{QLatin1String(family)};
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// The picture the desktop shows until the settings name one: a plain hospital sign.
QPixmap designLogo()
{
    QPixmap logo(240, 240);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0, 0, 64), 6));
    p.drawEllipse(logo.rect().adjusted(6, 6, -6, -6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(95, 40, 50, 160);
    p.drawRect(40, 95, 160, 50);
    return logo;
}

} // namespace

FRMD::FRMD() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    // The desktop is the main window's ground, no window to close.
    keysGoToMainWindow();
    static const bool panel = (QAccessible::installFactory(desktopPanel), true);
    (void)panel;
    setAccessibleName(QStringLiteral("Desktop"));
    setBackColor(QColor(192, 192, 255));
    // The desktop itself can hold the keyboard (see Form_Activate); Tab leads on to
    // the buttons.
    setFocusPolicy(Qt::ClickFocus);
    img1 = new QLabel(this);
    img1->setObjectName(QStringLiteral("img1"));
    // Not stretched: the picture keeps its size at the top left of the control.
    img1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    img1->setPixmap(designLogo());
    Label1 = label(this, "Label1", labelFont("Calibri", 36, true), QColor(0, 0, 64));
    Label2 = label(this, "Label2", labelFont("Times New Roman", 24, false), QColor(64, 0, 0));
    LABEL3 = label(this, "LABEL3", labelFont("Verdana", 24, true), QColor(128, 64, 0));
    LBLFY = label(this, "LBLFY", labelFont("Times New Roman", 24, false), QColor(64, 0, 0));
    buildButtons();
}

void FRMD::buildButtons()
{
    std::vector<const DesktopButton*> byTab;
    for (const DesktopButton& b : buttons()) {
        auto* button = new PictureButton(this);
        const QString name = QLatin1String(b.name);
        button->setObjectName(name);
        button->setAccessibleName(QLatin1String(b.label));
        button->setFace(PictureButton::paintFace(QLatin1String(b.label)));
        button->setGeometry(twips::rect(b.right ? RightColumnDesign : LeftColumn, b.top, 3135, 495));
        m_buttons.insert(name, button);
        byTab.push_back(&b);
        if (name == QLatin1String(kQuit)) {
            connect(button, &QPushButton::clicked, this, &FRMD::quit);
            continue;
        }
        // A button whose screen is not part of this program is shown, greyed.
        button->setEnabled(shell::available(b.action));
        const ShellAction* action = &b.action;
        connect(button, &QPushButton::clicked, this, [action] { shell::run(*action); });
    }
    std::sort(byTab.begin(), byTab.end(),
              [](const DesktopButton* a, const DesktopButton* b) { return a->tabOrder < b->tabOrder; });
    setTabOrder(this, button(QLatin1String(byTab.front()->name)));
    for (size_t i = 1; i < byTab.size(); ++i)
        setTabOrder(button(QLatin1String(byTab[i - 1]->name)), button(QLatin1String(byTab[i]->name)));
}

void FRMD::fill()
{
    const AppState& a = app();
    loadPicture(img1, paths::inProgramFolder(a.Rpt.D_CP_BG_FL_NAME));
    Label1->setText(a.CompName);
    Label2->setText(a.CompAdd2);
    LABEL3->setText(QLatin1String(startup::ProductTitle));
    LBLFY->setText(a.YearLabel);
}

bool FRMD::event(QEvent* e)
{
    // No caption, control box or maximise button: the sub-window gets no title bar.
    if (e->type() == QEvent::ParentChange)
        if (auto* sub = subWindow())
            sub->setWindowFlags(Qt::FramelessWindowHint);
    return Form::event(e);
}

void FRMD::Form_Activate()
{
    const int w = app().Screen.width;
    setTwipsSize(w, 10000);
    img1->setGeometry(twips::rect(3900, 100, w, 6400));
    Label1->setGeometry(twips::rect(100, 6800, w, 1000));
    Label2->setGeometry(twips::rect(100, 7800, w, 500));
    LABEL3->setGeometry(twips::rect(100, 8300, w, 1000));
    LBLFY->setGeometry(twips::rect(100, 9300, w, 500));
    for (const DesktopButton& b : buttons())
        if (b.right) {
            QWidget* button = this->button(QLatin1String(b.name));
            button->move(twips::toPixels(RightColumn), button->y());
        }
    // When the desktop first shows (after the login) and whenever it is back in front
    // after another screen, the keyboard rests on the desktop itself, not on a button,
    // so a stray Enter or Space opens nothing; Tab leads to the first button of the tab
    // order. Once the activation has given a remembered button its focus back.
    if (!m_activatedBefore) {
        m_activatedBefore = true;
        if (!focusWidget())
            setFocus(Qt::OtherFocusReason);
    }
    const auto rest = [this] {
        QWidget* held = QApplication::focusWidget();
        if (qobject_cast<PictureButton*>(held) && isAncestorOf(held))
            setFocus(Qt::OtherFocusReason);
    };
    rest();
    QTimer::singleShot(0, this, rest);
}

void FRMD::quit()
{
    if (shell::confirmExit())
        shell::exitProgram();
}
