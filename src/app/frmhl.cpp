#include "app/frmhl.h"

#include "platform/forms/twips.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// The hints as the users know them, spelling and trailing blanks included.
const char* const kHints[] = {
    "1. NO FIELDS SHOULD EMPTY ",
    "2. FIRTS SET RULES OF COMPANY IN COMPANY DETAILS IN MASTER",
    "3. ENTER EMPLOYEE DETAILS IN MASTER THEN PROCED FOR SALARY",
    "4. BEFORE USE UPDATE/PRINT/EXIT BUTTON YOU HAVE TO CLICK REFRESH",
    "5. BEFORE REPEATING ANY PROCESS YOU HAVE TO REFRESH IF REFRESH BUTTON IS EXSIST",
    "6. IN REPORT 3A USE PAPER SIZE = LETTER OR IN OTHER REPORTS USE PAPER SIZE CUSTOM ",
};

const QColor kText(150, 10, 10);

QLabel* placedLabel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(twips::rect(left, top, width, height));
    l->setWordWrap(true);
    return l;
}

void setTextColour(QLabel* l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kText);
    l->setPalette(p);
}

} // namespace

FRMHL::FRMHL() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("HOW TO USE THE SOFTWARE"));
    Label1 = placedLabel(this, "Label1", 480, 360, 4695, 375);
    Label1->setText(QStringLiteral("HOW TO USE SOFTWARE"));
    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setPointSize(18);
    Label1->setFont(heading);
    Label1->setWordWrap(false);
    Label2 = placedLabel(this, "Label2", 360, 1200, 7095, 375);
    Label3 = placedLabel(this, "Label3", 360, 1800, 7095, 495);
    Label4 = placedLabel(this, "Label4", 360, 2640, 7095, 615);
    Label5 = placedLabel(this, "Label5", 360, 3600, 7095, 495);
    Label6 = placedLabel(this, "Label6", 360, 4440, 7095, 495);
    Label7 = placedLabel(this, "Label7", 360, 5280, 7215, 735);
    Label8 = placedLabel(this, "Label8", 360, 6600, 7215, 615);
    Label9 = placedLabel(this, "Label9", 360, 7800, 7215, 375);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(8160, 6120, 1095, 375));
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
}

void FRMHL::Form_Load()
{
    setBackColor(QColor(138, 255, 255));
    setTextColour(Label1);
    QLabel* hints[] = {Label2, Label3, Label4, Label5, Label6, Label7};
    for (int i = 0; i < 6; ++i) {
        hints[i]->setText(QString::fromLatin1(kHints[i]));
        setTextColour(hints[i]);
    }
}

void FRMHL::Form_Activate()
{
    // Shown maximised, filling the main window's client area; the user may restore it.
    if (m_maximised)
        return;
    if (auto* sub = subWindow()) {
        m_maximised = true;
        sub->showMaximized();
    }
}
