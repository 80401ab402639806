#include "settings/frmsadm.h"

#include "common/form/keys/formworking.h"
#include "db/database.h"
#include "db/tx.h"
#include "db/installsettings.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/placement.h"
#include "platform/forms/twips.h"
#include "settings/service_store.h"
#include "settings/settings_store.h"
#include "settings/settingswidgets.h"
#include "settings/valuekind.h"
#include "common/grid/cellreader.h"
#include "users/rights.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sw = settingswidgets;
using ServiceKind = servicestore::Kind;

namespace {

enum class Save { Yes, No };

// One box of the panel's frame (places relative to the frame, twips).
struct ServiceBox
{
    const char* box;
    const char* column;
    ServiceKind kind;
    Save save;
    const char* initial;
    int left, top, width;
    const char* caption; // nullptr: no label
    int labelLeft, labelTop;
};

// In the order the panel replaces blank boxes.
const ServiceBox kBoxes[] = {
    {"TXT_DMSDR", "DMSDR", ServiceKind::Text, Save::Yes, "", 7560, 1680, 1215, "DMSDR", 6240, 1680},
    {"TXT_REMI", "D_REMI", ServiceKind::Number, Save::Yes, "C", 2280, 600, 3015, "REMINDER", 240, 720},
    {"TXT_REMI_A", "D_REMI_AUTO", ServiceKind::Number, Save::Yes, "C", 2280, 1080, 3015, "REMINDER AUTO", 240, 1200},
    {"TXT_BL", "D_lbl_prt_bl", ServiceKind::Number, Save::No, "", 7560, 2160, 1215, "BILL FORMAT", 5760, 2160},
    {"TXT_LOGO", "D_CP_BG_FL_NAME", ServiceKind::Text, Save::Yes, "", 2040, 2640, 2535, "LOGO FILE", 240, 2640},
    {"TXT_LINE", "DTCU", ServiceKind::Number, Save::Yes, "", 6840, 5040, 1215, "NO OF LINES", 5040, 5160},
    {"TXT_PRINT_FL", "D_PRINT_FL", ServiceKind::Text, Save::Yes, "", 6840, 4560, 2535, "PRINT FILE", 5040, 4560},
    {"TXT_DISCH", "D_DISCH_LK", ServiceKind::Number, Save::Yes, "", 240, 5520, 1215, nullptr, 0, 0},
    {"TXT_MREC", "D_MREC_LK", ServiceKind::Number, Save::Yes, "", 2040, 5520, 1215, nullptr, 0, 0},
    {"TXT_DISCH_DT_SHOW", "D_DISCH_DET_SHOW", ServiceKind::Number, Save::Yes, "", 3600, 5520, 1215, nullptr, 0, 0},
    {"TXT_D_FL", "D_DATA_FL", ServiceKind::Text, Save::Yes, "", 11160, 4560, 2535, nullptr, 0, 0},
    {"TXT_CROM", "D_CROM_FL", ServiceKind::Text, Save::Yes, "", 8400, 1200, 5055, "CROME FILE LOCATION", 5640, 1200},
    {"TXT_QR_FL", "D_QR_FL", ServiceKind::Text, Save::Yes, "", 8400, 360, 5055, "QR FILE NAME", 5640, 360},
    {"TXT_QR_LO", "D_QR_LO", ServiceKind::Text, Save::Yes, "", 8400, 780, 5055, "QR LOCATION", 5640, 780},
};

// A null QR column empties its box; any other null leaves the box's initial text.
bool nullEmpties(const ServiceBox& b) { return QByteArray(b.column).startsWith("D_QR_"); }

QString captionOf(const ServiceBox& b) { return QLatin1String(b.caption ? b.caption : b.column); }

// A figure box read as its setting takes it; a refusal is said and the keyboard stays in it.
bool figureTaken(QLineEdit* e, const ServiceBox& b)
{
    const valuekind::Taken t = valuekind::ranged(QLatin1String(b.column), e->text(), captionOf(b));
    if (t.ok())
        return true;
    MessageBox::show(t.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    return false;
}

void declareFigure(QLineEdit* e, const ServiceBox& b)
{
    cellreader::marksNumber(e, QStringLiteral("whole number"), captionOf(b));
    // Enter refuses what UPDATE and the store refuse, in the same words, and keeps the keyboard.
    events::onEnterIf(e, [e, &b] { return !figureTaken(e, b); });
}

} // namespace

FRMSADM::FRMSADM() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    // Esc does nothing on the panel: its close box and Ctrl+F4 leave.
    escapeDoesNothing();
    setWindowTitle(QStringLiteral("SERVICE PANEL"));
    setBackColor(sw::FormBlue);

    sw::label(this, QStringLiteral("PASSWORD"), 840, 1320, 2055, 255)->setObjectName(QStringLiteral("Label4_2"));
    TXTPASS = sw::box(this, QStringLiteral("TXTPASS"), 3360, 1320, 5055);
    cellreader::marksText(TXTPASS, cellreader::Plain::Text);
    TXTPASS->setEchoMode(QLineEdit::Password);
    TXTPASS->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    m_boxes.insert(TXTPASS->objectName(), TXTPASS);

    Command7 = sw::button(this, QStringLiteral("Command7"), QStringLiteral("UPDATE"), 4680, 120, 1455);
    connect(Command7, &QPushButton::clicked, this, &FRMSADM::UPDATE);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(twips::rect(1080, 1920, 14535, 6975));
    buildFrame();

    Label5 = sw::label(this, QString(), 840, 960, 17000, 255);
    Label5->setObjectName(QStringLiteral("Label5"));

    events::onEnter(TXTPASS, [this] {
        if (m_mustChange || installsettings::serviceCodeState() == installsettings::ServiceCode::None)
            newCode();
        else
            checkCode(At::Enter);
    });
    events::onLostFocus(TXTPASS, [this] {
        if (!m_mustChange && installsettings::serviceCodeState() != installsettings::ServiceCode::None)
            checkCode(At::Leaving);
    });
}

void FRMSADM::showCodeState()
{
    const bool none = m_mustChange || installsettings::serviceCodeState() == installsettings::ServiceCode::None;
    if (!none)
        Label5->setText(QString());
    else if (m_newCode.isEmpty())
        Label5->setText(QStringLiteral("THIS INSTALLATION HAS NO SERVICE ACCESS CODE OF ITS OWN: TYPE A NEW ONE "
                                       "(%1 CHARACTERS OR MORE) AND PRESS ENTER")
                            .arg(installsettings::ServiceCodeLength));
    else
        Label5->setText(QStringLiteral("TYPE THE NEW SERVICE ACCESS CODE AGAIN AND PRESS ENTER"));
}

void FRMSADM::newCode()
{
    // Only a user who may set it chooses the installation's code.
    if (const Status may = rights::check(working(*this).UserName, rights::Step::SetServiceCode); !may) {
        MessageBox::show(may.error());
        TXTPASS->clear();
        return;
    }
    const QString typed = TXTPASS->text();
    TXTPASS->clear();
    if (m_newCode.isEmpty()) {
        if (typed.size() < installsettings::ServiceCodeLength) {
            MessageBox::show(QStringLiteral("THE NEW SERVICE ACCESS CODE MUST HAVE %1 CHARACTERS OR MORE")
                                 .arg(installsettings::ServiceCodeLength));
            return;
        }
        m_newCode = typed;
        showCodeState();
        return;
    }
    const QString first = std::exchange(m_newCode, QString());
    if (typed != first) {
        MessageBox::show(QStringLiteral("THE TWO CODES DIFFER: NOTHING WAS SET. TYPE A NEW CODE AGAIN"));
        showCodeState();
        return;
    }
    if (const Status set = installsettings::setServiceCode(typed); !set) {
        MessageBox::show(set.error());
        showCodeState();
        return;
    }
    m_mustChange = false;
    // The box stays empty: the code is not shown again, and an empty box leaves the
    // panel open when the keyboard goes on.
    showCodeState();
    MessageBox::show(QStringLiteral("THE NEW SERVICE ACCESS CODE IS SET: KEEP IT SAFE, NO ONE CAN READ IT BACK"));
    openPanel();
}

void FRMSADM::openPanel()
{
    Frame1->show();
    Command7->show();
    if (QWidget* first = placement::firstEntryBox(Frame1))
        first->setFocus(Qt::OtherFocusReason);
}

void FRMSADM::openFor(int step, const char* form)
{
    // The code opens the panel; the buttons that change years also need a user who may.
    if (const Status may = rights::check(working(*this).UserName, rights::Step(step)); !may) {
        MessageBox::show(may.error());
        return;
    }
    forms().show(QLatin1String(form));
}

void FRMSADM::buildFrame()
{
    for (const ServiceBox& b : kBoxes) {
        QLineEdit* e = sw::box(Frame1, QLatin1String(b.box), b.left, b.top, b.width);
        // BILL FORMAT is shown only, never stored, and holds a format's name ("B1").
        if (b.kind == ServiceKind::Text || b.save == Save::No)
            cellreader::marksText(e, cellreader::Plain::Text);
        else
            declareFigure(e, b);
        e->setText(QLatin1String(b.initial));
        m_boxes.insert(e->objectName(), e);
        if (b.caption) {
            // A label reaches up to its box when the two share a row.
            const int width = b.left > b.labelLeft ? b.left - b.labelLeft - 60 : 2000;
            sw::label(Frame1, QLatin1String(b.caption), b.labelLeft, b.labelTop, width);
        }
    }
    Command1 = sw::button(Frame1, QStringLiteral("Command1"), QStringLiteral("CREATE FINANCIAL YEAR"), 11280, 5280, 2295);
    Command2 = sw::button(Frame1, QStringLiteral("Command2"), QStringLiteral("CLEAR DATA"), 11280, 6000, 2535);
    connect(Command1, &QPushButton::clicked, this,
            [this] { openFor(int(rights::Step::CreateYear), CreateYearForm); });
    connect(Command2, &QPushButton::clicked, this, [this] { openFor(int(rights::Step::ClearData), ClearDataForm); });
}

void FRMSADM::checkCode(At at)
{
    if (at == At::Leaving && TXTPASS->text().isEmpty())
        return;
    const bool open = installsettings::serviceCodeMatches(TXTPASS->text());
    // The code every installation once had opens nothing: it is to be replaced first.
    if (open && installsettings::serviceCodeState() == installsettings::ServiceCode::Shared) {
        TXTPASS->clear();
        m_mustChange = true;
        showCodeState();
        MessageBox::show(QStringLiteral("THIS SERVICE ACCESS CODE WAS THE SAME ON EVERY INSTALLATION: SET A NEW ONE"));
        return;
    }
    if (open && at == At::Enter) {
        openPanel();
        return;
    }
    Frame1->setVisible(open);
    Command7->setVisible(open);
    if (!open && at == At::Enter) {
        TXTPASS->clear();
        MessageBox::show(QStringLiteral("THAT IS NOT THE SERVICE ACCESS CODE: THE PANEL STAYS LOCKED"));
    }
}

void FRMSADM::Form_Load()
{
    Frame1->hide();
    Command7->hide();
    m_newCode.clear();
    m_mustChange = false;
    showCodeState();
    const auto read = settingsstore::readSettingsRow(db::employee());
    if (!m_read.took(read.status()) || !*read)
        return;
    const QSqlRecord& row = **read;
    for (const ServiceBox& b : kBoxes) {
        const int i = row.indexOf(QLatin1String(b.column));
        if (i < 0)
            continue;
        const QVariant v = row.value(i);
        if (!v.isNull())
            box(QLatin1String(b.box))->setText(v.toString());
        else if (nullEmpties(b))
            box(QLatin1String(b.box))->clear();
    }
}

void FRMSADM::Form_Activate() { setTwipsGeometry(100, 100, 19500, 10500); }

void FRMSADM::UPDATE()
{
    if (!m_read.allowsSave())
        return;
    QList<servicestore::Entry> entries;
    for (const ServiceBox& b : kBoxes) {
        QLineEdit* e = box(QLatin1String(b.box));
        // A blank box is stored as 0 (a text as a space), but for a setting another
        // screen holds too, whose emptied box is refused on both.
        if (e->text().isEmpty() && !valuekind::emptyRefused(QLatin1String(b.column)))
            e->setText(servicestore::blankText(b.kind));
        if (b.save == Save::Yes)
            entries.append({QLatin1String(b.column), b.kind, e->text(), captionOf(b)});
    }
    // A refused figure is said as its box says it, and nothing is stored.
    for (const ServiceBox& b : kBoxes)
        if (b.kind == ServiceKind::Number && b.save == Save::Yes && !figureTaken(box(QLatin1String(b.box)), b))
            return;
    const Status saved = db::ownUnit(db::employee(), {}, [&](db::Tx& tx) { return servicestore::save(tx, entries); });
    // A failure is "ERROR" followed at once by its description.
    if (saved.ok())
        MessageBox::show(QStringLiteral("DATA UPDATED SUCESSFULLY"));
    else
        MessageBox::show(QStringLiteral("ERROR") + saved.error());
}
