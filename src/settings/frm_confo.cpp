#include "settings/frm_confo.h"

#include "common/firm/appstate.h"
#include "common/document/bodylines.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/cellreader.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "settings/settings_store.h"
#include "settings/settingswidgets.h"
#include "settings/valuekind.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using valuekind::Kind;
namespace sw = settingswidgets;

namespace {

enum class In { Window, LogoFrame, DetailFrame };

// A box's text as its setting takes it: a text as typed, a figure read exactly through
// the one cell reader, or the message that refuses it.
valuekind::Taken taken(Kind kind, const QString& typed, const QString& what)
{
    if (kind == Kind::Text)
        return valuekind::text(typed);
    const cellreader::Reading r = cellreader::read(typed, what, cellreader::Typed::Figure);
    return r.ok() ? valuekind::number(kind, *r.figure(), what, typed) : valuekind::Taken{{}, r.refusal};
}

// One box of the screen: its setting, kind and place (twips). A setting of SC names
// the ScreenSize field it edits; every other setting is the RPTSS column of the same
// name in RptSettings.
struct Setting
{
    const char* box;
    const char* column;
    Kind kind;
    int16_t ScreenSize::*screen;
    In in;
    int left, top, width, height;
    const char* caption; // nullptr: the box has no label of its own
    int labelLeft, labelTop, labelWidth;
};

constexpr int16_t ScreenSize::*NoScreen = nullptr;

// Left column: labels at 240, boxes 735 wide at 5280 (a screen width of five digits shows
// whole), rows 480 apart from 840.
constexpr Setting left(int row, const char* box, const char* column, Kind kind, const char* caption,
                       int16_t ScreenSize::*screen = NoScreen)
{
    return {box, column, kind, screen, In::Window, 5280, 840 + 480 * row, 735, 375, caption, 240, 840 + 480 * row, 4900};
}

// The screen's settings, top to bottom and column by column, as the clerk reads them:
// the Enter chain and the tab order go through them in this order, from the first,
// where the screen opens, to UPDATE after the last.
const Setting kSettings[] = {
    left(0, "TXT_TP_M", "DTPM", Kind::Decimal, "TOP MARGINE"),
    left(1, "TXT_BT_M", "DFTM", Kind::Decimal, "BOTTOM MARGINE"),
    left(2, "TXT_LF_M", "DLFM", Kind::Decimal, "LEFT MARGINE"),
    left(3, "TXT_RT_M", "DRTM", Kind::Decimal, "RIGHT MARGINE"),
    left(4, "TXT_BD_LN", "DBDL", Kind::Decimal, "BODY LINES"),
    left(5, "TXT_PG_LN", "DTCU", Kind::Whole, "PAGE LENGTH"),
    left(6, "TXT_MAX_IT_LN", "DLIPID", Kind::Whole, "ITEM MAX LN IN BILL"),
    left(7, "TXT_LOGO", "D_LOGO_P", Kind::Whole, "LOGO PRINT"),
    left(8, "TXT_CODE_YN", "PD_CODE_V_YN", Kind::Text, "ITEM CODE IN BILL"),
    left(9, "TXT_LN_H", "DHECA", Kind::Whole, "BODY LINE HEIGHT"),
    left(10, "TXT_RPT_NO", "RPT_NO", Kind::Whole, "REPORT TYPE"),
    left(11, "TXT_SD_P_YN", "SD_V_PAY_YN", Kind::Text, "SUNDRY DEBTORS IN  PAYMENT"),
    left(12, "TXT_SC_R_YN", "SC_V_REC_YN", Kind::Text, "SUNDRY CREDITORS IN RECEIVE"),
    left(13, "TXT_WTH", "s_WIDTH", Kind::Whole, "SCREEN WIDTH", &ScreenSize::width),
    left(14, "TXT_H", "s_height", Kind::Whole, "SCREEN HEIGHT", &ScreenSize::height),
    {"TXT_C_LK", "D_COL_CR_MOVE", Kind::Whole, NoScreen, In::Window, 9120, 840, 975, 375, "CULUMN LOCK", 6480, 840, 2580},
    {"TXT_PR_L_YN", "D_PRICE_LOCK", Kind::Whole, NoScreen, In::Window, 9120, 1320, 975, 375, "PRICE LOCK", 6480, 1320, 2580},
    {"TXT_POS_YN", "D_POS", Kind::Whole, NoScreen, In::Window, 9120, 1800, 975, 375, "POS BILLING", 6480, 1800, 2580},
    {"TXT_FY_DT", "D_FY_DT", Kind::Text, NoScreen, In::Window, 9120, 2280, 975, 375, "FINANCIAL YR DATE", 6480, 2280, 2580},
    {"TXT_LOGO_FL", "CP_LOGO_FL_NAME", Kind::Text, NoScreen, In::Window, 8280, 2880, 2535, 375, "LOGO FILE", 6480, 2880, 1740},
    {"TXT_BG_FL", "D_CP_BG_FL_NAME", Kind::Text, NoScreen, In::Window, 8280, 3480, 2535, 375, "BG FILE NAME", 6480, 3480, 1740},
    {"TXT_LOGO_TOP", "D_LOGO_TOP", Kind::WholeNotNegative, NoScreen, In::LogoFrame, 420, 600, 1215, 375, "TOP", 420, 300, 1215},
    {"TXT_LOGO_H", "D_LOGO_HT", Kind::WholeNotNegative, NoScreen, In::LogoFrame, 420, 1560, 1215, 375, "HEIGHT", 420, 1260, 1215},
    {"TXT_LOGO_W", "D_LOGO_WD", Kind::WholeNotNegative, NoScreen, In::LogoFrame, 420, 2520, 1215, 375, "WIDTH", 420, 2220, 1215},
    {"TXT_LOGO_L", "D_LOGO_LEFT", Kind::WholeNotNegative, NoScreen, In::LogoFrame, 420, 3480, 1215, 375, "LEFT", 420, 3180, 1215},
    {"TXT_PRINT_PLAIN", "D_RPT_TY", Kind::Whole, NoScreen, In::Window, 8640, 4440, 975, 375, "PRINT LETTER HEAD", 8520, 4080, 2600},
    {"TXT_OPD_BTm", "D_OPD_BTM", Kind::Whole, NoScreen, In::Window, 8640, 5520, 975, 375, "OPD BOTTOM MARJIN", 8520, 5160, 2600},
    {"TXT_IPD_BTM", "D_IPD_BTM", Kind::Whole, NoScreen, In::Window, 8640, 6480, 975, 375, "IPD BOTTOM MARJIN", 8520, 6120, 2600},
    {"TXT_DISCH_HD1", "D_DISCH_HD1", Kind::Text, NoScreen, In::Window, 14520, 240, 4575, 375, "DISCHARGE  HD1", 11520, 240, 2940},
    {"TXT_DISCH_HD2", "D_DISCH_HD2", Kind::Text, NoScreen, In::Window, 14520, 750, 4575, 375, "DISCHARGE  HD2", 11520, 750, 2940},
    {"TXT_DISCH_HD3", "D_DISCH_HD3", Kind::Text, NoScreen, In::Window, 14520, 1260, 4575, 375, "DISCHARGE  HD3", 11520, 1260, 2940},
    {"TXT_DISCH_HD4", "D_DISCH_HD4", Kind::Text, NoScreen, In::Window, 14520, 1770, 4575, 375, "DISCHARGE  HD4", 11520, 1770, 2940},
    {"TXT_DISCH_HD5", "D_DISCH_HD5", Kind::Text, NoScreen, In::Window, 14520, 2280, 4575, 375, "DISCHARGE  HD5", 11520, 2280, 2940},
    {"TXT_DISCH_DT1", "D_DISCH_DET1", Kind::Text, NoScreen, In::DetailFrame, 960, 360, 7575, 855, nullptr, 0, 0, 0},
    {"TXT_DISCH_DT2", "D_DISCH_DET2", Kind::Text, NoScreen, In::DetailFrame, 960, 1470, 7575, 855, nullptr, 0, 0, 0},
    {"TXT_DISCH_DT3", "D_DISCH_DET3", Kind::Text, NoScreen, In::DetailFrame, 960, 2580, 7575, 855, nullptr, 0, 0, 0},
    {"TXT_DISCH_DT4", "D_DISCH_DET4", Kind::Text, NoScreen, In::DetailFrame, 960, 3690, 7575, 855, nullptr, 0, 0, 0},
    {"TXT_DISCH_DT5", "D_DISCH_DET5", Kind::Text, NoScreen, In::DetailFrame, 960, 4800, 7575, 855, nullptr, 0, 0, 0},
};

// The letterhead switch is written back but not read at load: the box shows the value
// start-up (or an earlier UPDATE) left in the program-wide settings.
bool readAtLoad(const Setting& s) { return !s.screen && qstrcmp(s.column, "D_RPT_TY") != 0; }

bool isDischargeHeading(const Setting& s) { return QByteArray(s.column).startsWith("D_DISCH_"); }

QVariant fieldValue(const Setting& s)
{
    if (s.screen)
        return int(app().Screen.*(s.screen));
    return app().Rpt.get(QLatin1String(s.column));
}

// Takes a box's value into its field; an invalid value keeps the field as it was.
void setField(const Setting& s, const QVariant& v, RptSettings& rpt, ScreenSize& screen)
{
    if (!v.isValid())
        return;
    if (!s.screen) {
        rpt.set(QLatin1String(s.column), v);
        return;
    }
    if (auto n = numtext::toInt16(v.toDouble()))
        screen.*(s.screen) = *n;
}

QStringList settingsColumns(bool loading)
{
    QStringList out;
    for (const Setting& s : kSettings)
        if (!s.screen && (!loading || readAtLoad(s)))
            out << QLatin1String(s.column);
    return out;
}

QStringList dischargeColumns()
{
    QStringList out;
    for (const Setting& s : kSettings)
        if (isDischargeHeading(s))
            out << QLatin1String(s.column);
    return out;
}

// A pair of settings that must leave room on the smallest page: the message that
// refuses it, the boxes it reads and those set back to the values in use.
struct MarginPair
{
    QString message;
    QStringList reads, reset;
};

// A box's text by the reader of the kind it was made as.
QString typedIn(const QLineEdit* box, Kind kind)
{
    return kind == Kind::Text ? cellreader::readText(box) : cellreader::boxReading(box).typed;
}

// What one box refuses on its own, at Enter and at UPDATE alike, with the same words;
// its value when it is taken.
valuekind::Taken ownReading(const Setting& s, const QString& typed)
{
    const QString what = QLatin1String(s.caption);
    if (qstrcmp(s.box, "TXT_RPT_NO") == 0 && typed.isEmpty())
        return {{}, QStringLiteral(" REPORT NO MUST BE > ZERO")};
    // An emptied figure box is no figure: it keeps the value in use.
    if (s.kind != Kind::Text && typed.trimmed().isEmpty())
        return {{}, valuekind::emptyRefusal(what)};
    // A line count keeps within what a page's body can hold.
    if (valuekind::rangeOf(QLatin1String(s.column)))
        return valuekind::ranged(QLatin1String(s.column), typed, what);
    valuekind::Taken t = taken(s.kind, typed, what);
    if (t.ok() && qstrcmp(s.box, "TXT_BD_LN") == 0 && !(t.value.toDouble() >= 0 && t.value.toDouble() <= MaxBodyLines))
        return {{}, QStringLiteral("BODY LINES MUST BE FROM 0 TO %1: \"%2\" WAS NOT TAKEN").arg(MaxBodyLines).arg(typed.trimmed())};
    return t;
}

} // namespace

FRM_CONFO::FRM_CONFO() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    // Esc does nothing on the settings: their close box and Ctrl+F4 leave.
    escapeDoesNothing();
    setWindowTitle(QStringLiteral("CONFIGURATION"));
    setBackColor(sw::FormBlue);

    Frame1 = new QGroupBox(QStringLiteral("logo alignment"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(6240, 3960, 2055, 4095));
    QPalette p1 = Frame1->palette();
    p1.setColor(QPalette::WindowText, QColor(192, 64, 0));
    Frame1->setPalette(p1);

    Frame2 = new QGroupBox(QStringLiteral("DISCHARGE DETAILS"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips::rect(11160, 3000, 8775, 6135));
    QPalette p2 = Frame2->palette();
    p2.setColor(QPalette::Window, QColor(255, 224, 192));
    Frame2->setPalette(p2);
    Frame2->setAutoFillBackground(true);

    buildBoxes();
    Command7 = sw::button(this, QStringLiteral("Command7"), QStringLiteral("UPDATE"), 4800, 9000, 1455);
    connect(Command7, &QPushButton::clicked, this, &FRM_CONFO::UPDATE);

    QList<QWidget*> chain;
    for (const Setting& s : kSettings) {
        chain << m_boxes.value(QLatin1String(s.box));
        events::focusColours(chain.last());
    }
    chain << Command7;
    // Enter and the focus colours only: Up and Esc do nothing here, and the button
    // keeps its own colour.
    FieldChain::Options options;
    options.colours = false;
    m_chain = new FieldChain(this, chain, options);
}

void FRM_CONFO::buildBoxes()
{
    QList<QWidget*> tabOrder;
    for (const Setting& s : kSettings) {
        QWidget* parent = s.in == In::LogoFrame ? static_cast<QWidget*>(Frame1)
                          : s.in == In::DetailFrame ? static_cast<QWidget*>(Frame2)
                                                    : this;
        QLineEdit* b = sw::box(parent, QLatin1String(s.box), s.left, s.top, s.width, s.height);
        m_boxes.insert(QLatin1String(s.box), b);
        if (s.kind == valuekind::Kind::Text)
            cellreader::marksText(b, cellreader::Plain::Text);
        if (s.kind != valuekind::Kind::Text) {
            // A figure box refuses at Enter what UPDATE would refuse of it, in the same
            // words, and keeps the keyboard.
            const QString what = QLatin1String(s.caption);
            cellreader::marksNumber(b, s.kind == valuekind::Kind::Decimal ? QStringLiteral("decimal") : QStringLiteral("whole number"),
                                    what);
            events::onEnterIf(b, [this, b, index = int(&s - kSettings)] {
                const QStringList refusals = enterRefusals(index);
                if (refusals.isEmpty())
                    return false;
                for (const QString& r : refusals)
                    MessageBox::show(r);
                b->setFocus(Qt::OtherFocusReason);
                b->selectAll();
                return true;
            });
        }
        tabOrder << b;
        if (s.caption) {
            QLabel* l = sw::label(parent, QLatin1String(s.caption), s.labelLeft, s.labelTop, s.labelWidth);
            if (s.in == In::LogoFrame) {
                l->setAlignment(Qt::AlignHCenter);
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, Qt::white);
                l->setPalette(p);
            }
        }
    }
    // The number beside each detail box.
    for (int i = 0; i < 5; ++i) {
        QLineEdit* n = sw::box(Frame2, QStringLiteral("Text%1").arg(i + 1), 240, 360 + 1110 * i, 495);
        n->setText(QString::number(i + 1));
        cellreader::marksText(n, cellreader::Plain::Text);
        n->setFocusPolicy(Qt::NoFocus);
    }
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void FRM_CONFO::fillBoxes()
{
    for (const Setting& s : kSettings)
        m_boxes.value(QLatin1String(s.box))->setText(valuekind::shown(s.kind, fieldValue(s)));
}

void FRM_CONFO::Form_Load()
{
    QSqlDatabase db = db::employee();
    const auto rpt = settingsstore::readSettings(db, app().Rpt, settingsColumns(true), dischargeColumns());
    // Of SC, the screen shows the height and the width.
    const auto screen = settingsstore::readScreen(db, app().Screen, 2);
    m_read.took(!rpt ? rpt.status() : screen.status());
    if (rpt && *rpt)
        app().takeSettings(**rpt);
    if (screen && *screen)
        app().takeScreen(**screen);
    fillBoxes();
    // Hidden, the detail boxes still hold their values and UPDATE writes them back.
    Frame2->setVisible(app().Rpt.D_DISCH_DET_SHOW > 0);
    box(QLatin1String(kSettings[0].box))->setFocus();
}

void FRM_CONFO::Form_Activate() { setTwipsGeometry(600, 100, 19500, 10000); }

// The smallest page a report is printed on (A5, 8391 x 11906 twips) keeps at least half
// of its height and of its width between the margins: margins that leave no room put
// one band on each page. The OPD and IPD bills print under the top margin above their
// own bottom margins, so each of those is held with the top margin. Each pair that does
// not leave the room is refused, the message naming the limit.
QList<FRM_CONFO::Refusal> FRM_CONFO::marginsWithoutRoom(const RptSettings& rpt, const QHash<QString, QString>& texts)
{
    constexpr double MostTopAndBottom = 5953, MostLeftAndRight = 4195;
    const auto fits = [](double a, double b, double most) { return a >= 0 && b >= 0 && a + b <= most; };
    QList<Refusal> refused;
    // The message names each box of the pair and the figure it holds.
    const auto pair = [&](double a, double b, double most, const QStringList& reads, const QStringList& reset) {
        if (fits(a, b, most))
            return;
        QStringList named;
        for (const QString& name : reads)
            for (const Setting& s : kSettings)
                if (name == QLatin1String(s.box))
                    named << QStringLiteral("%1 \"%2\"").arg(QLatin1String(s.caption), texts.value(name));
        refused.append({QStringLiteral("%1 MUST BE 0 OR MORE AND TOGETHER NOT ABOVE %2: THE MARGINS IN USE ARE KEPT")
                            .arg(named.join(QStringLiteral(" AND ")))
                            .arg(most),
                        reads, reset});
    };
    const QString top = QStringLiteral("TXT_TP_M"), bottom = QStringLiteral("TXT_BT_M");
    const QString left = QStringLiteral("TXT_LF_M"), right = QStringLiteral("TXT_RT_M");
    const QString opd = QStringLiteral("TXT_OPD_BTm"), ipd = QStringLiteral("TXT_IPD_BTM");
    pair(rpt.DTPM, rpt.DFTM, MostTopAndBottom, {top, bottom}, {bottom, top});
    pair(rpt.DLFM, rpt.DRTM, MostLeftAndRight, {left, right}, {right, left});
    pair(rpt.DTPM, rpt.D_OPD_BTM, MostTopAndBottom, {top, opd}, {opd});
    pair(rpt.DTPM, rpt.D_IPD_BTM, MostTopAndBottom, {top, ipd}, {ipd});
    return refused;
}

QList<FRM_CONFO::Refusal> FRM_CONFO::readBoxes(RptSettings& rpt, ScreenSize& screen) const
{
    // Every box is read exactly, through the one cell reader, or refused naming it.
    QList<Refusal> refused;
    // Each box's figure as the pairs of margins name it: as typed, or the value in use
    // where the box itself is refused.
    QHash<QString, QString> texts;
    for (const Setting& s : kSettings) {
        const QString name = QLatin1String(s.box);
        const QString typed = typedIn(box(name), s.kind);
        const valuekind::Taken t = ownReading(s, typed);
        if (t.ok()) {
            setField(s, t.value, rpt, screen);
            texts.insert(name, typed.trimmed());
        } else {
            refused.append({t.refusal, {name}, {name}});
            texts.insert(name, valuekind::shown(s.kind, fieldValue(s)));
        }
    }
    return refused << marginsWithoutRoom(rpt, texts);
}

QStringList FRM_CONFO::enterRefusals(int index) const
{
    const Setting& s = kSettings[index];
    const valuekind::Taken own = ownReading(s, typedIn(box(QLatin1String(s.box)), s.kind));
    if (!own.ok())
        return {own.refusal};
    // A margin is held with its pair as the boxes stand, a box that reads nothing
    // counting with the value in use.
    RptSettings rpt = app().Rpt;
    ScreenSize screen = app().Screen;
    QStringList out;
    for (const Refusal& r : readBoxes(rpt, screen))
        if (r.reads.size() > 1 && r.reads.contains(QLatin1String(s.box)))
            out << r.message;
    return out;
}

void FRM_CONFO::UPDATE()
{
    if (!m_read.allowsSave())
        return;
    RptSettings rpt = app().Rpt;
    ScreenSize screen = app().Screen;
    const QList<Refusal> refused = readBoxes(rpt, screen);
    // Nothing is saved over a refused box: each shows the value in use again and the
    // keyboard goes to the first; the other boxes keep what was typed for the next UPDATE.
    if (!refused.isEmpty()) {
        QStringList reset;
        for (const Refusal& r : refused) {
            MessageBox::show(r.message);
            reset << r.reset;
        }
        // The keyboard goes to the first refused box the clerk changed, else the first.
        const auto inUse = [this](const QString& name) {
            for (const Setting& s : kSettings)
                if (name == QLatin1String(s.box))
                    return valuekind::shown(s.kind, fieldValue(s));
            return box(name)->text();
        };
        const auto changed = std::find_if(reset.cbegin(), reset.cend(),
                                          [&](const QString& name) { return box(name)->text() != inUse(name); });
        const QString back = changed != reset.cend() ? *changed : reset.first();
        for (const QString& name : std::as_const(reset))
            box(name)->setText(inUse(name));
        box(back)->setFocus();
        return;
    }
    // The values saved are the ones in use from the next print on; a save that fails
    // leaves the values in use as they were.
    const Status saved = db::ownUnit(db::employee(), {}, [&](db::Tx& tx) {
        Status s = settingsstore::writeSettings(tx, rpt, settingsColumns(false));
        if (s.ok())
            s = settingsstore::writeScreen(tx, screen);
        if (s.ok())
            tx.afterCommit([rpt, screen] {
                app().takeSettings(rpt);
                app().takeScreen(screen);
            });
        return s;
    });
    if (saved.ok())
        MessageBox::show(QStringLiteral("DATA UPDATED SUCESSFULLY"));
    else
        MessageBox::show(QStringLiteral("DATA NOT UPDATED: ") + saved.error());
}
