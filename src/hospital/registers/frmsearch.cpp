#include "hospital/registers/frmsearch.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/form/dialogs/quitprompt.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor SearchBack(128, 128, 255);
using colours::White;
constexpr int KindColumn = 6;

} // namespace

FRMSEARCH::FRMSEARCH() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("REPORT LIST"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, SearchBack);
    setPalette(p);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(600, 240, 15135, 1215));
    TXTKOT = searchBox("TXTKOT", "OPD NO", 360, 1320, 1695);
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    TXTREF = searchBox("TXTREF", "IPD NO", 3240, 4080, 1695);
    cellreader::marksText(TXTREF, cellreader::Plain::Code);
    TXTN = searchBox("TXTN", "NAME", 6000, 6840, 3135);
    cellreader::marksText(TXTN, cellreader::Plain::Text);
    TXTMOB = searchBox("TXTMOB", "MOBILE NO", 10680, 12000, 2655);
    cellreader::marksText(TXTMOB, cellreader::Plain::Code);

    QList<EntryGrid::Column> columns;
    const char* heads[] = {"IPD NO", "DATE", "PATIENT NAME", "ADDRESS", "DOCTOR NAME", "WARD/BED", "MOBILE NO"};
    const int widths[] = {1200, 1500, 4000, 4000, 3500, 1800, 1700};
    for (int c = 0; c < 7; ++c)
        columns << EntryGrid::Column{
            .title = QLatin1String(heads[c]),
            .widthTwips = widths[c],
            // The editor's text stays in its cell and the grid, taking the focus back, puts
            // the cursor on the first cell.
            .committed =
                [this](int) {
                    m_edited = true;
                    MF3->setCurrentCell(0, 0);
                    return false;
                },
            .gridEnter = [this, c](int row) { return gridEnter(row, c); }};
    EntryGrid::Options o;
    o.rows = ListRows;
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.keys.insert(Qt::Key_F9, [this] { ROWDEL(); });
    o.keys.insert(Qt::Key_F10, [this] { Command1->setFocus(Qt::OtherFocusReason); });
    MF3 = new EntryGrid(this, columns, o);
    MF3->setObjectName(QStringLiteral("MF3"));
    MF3->setGeometry(twips::rect(480, 1800, 19500, 6015));
    MF3->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(192, 255, 192); }"));
    events::onGotFocus(MF3, [this] {
        if (!MF3->editing())
            MF3->setCurrentCell(0, 0);
    });

    Command1 = controls::button(this, "Command1", QStringLiteral("QUIT"), {2520, 8280, 1092, 372});
    Command1->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 128);"));
    connect(Command1, &QPushButton::clicked, this, [this] { tryQuit(); });
    // A cell typed over since the list was read (a report kind to hand over, a line
    // marked) goes only after the question, by QUIT, Esc or the window's close alike.
    setQuitQuestion([this] { return !m_edited || quitprompt::ask(); });

    setTabOrder(TXTKOT, TXTREF);
    setTabOrder(TXTREF, TXTN);
    setTabOrder(TXTN, TXTMOB);
    setTabOrder(TXTMOB, MF3);
    setTabOrder(MF3, Command1);
    setFocusProxy(TXTKOT);

    using hospital::ReportKey;
    const std::pair<QLineEdit*, ReportKey> keys[] = {
        {TXTKOT, ReportKey::OpdBill}, {TXTREF, ReportKey::IpdNumber}, {TXTN, ReportKey::Name}, {TXTMOB, ReportKey::Mobile}};
    for (const auto& [box, key] : keys)
        events::onEnter(box, [this, box, key] {
            if (key == ReportKey::OpdBill || key == ReportKey::IpdNumber)
                events::setBackColor(box, White);
            lookUp(key, box->text());
        });
}

QLineEdit* FRMSEARCH::searchBox(const char* name, const char* label, double labelLeft, double left, double width)
{
    const QFont bold = controls::sansSerif(12, true);
    QLabel* l = controls::label(Frame1, nullptr, QLatin1String(label), {labelLeft, 360, left - labelLeft - 60, 420});
    l->setAutoFillBackground(true);
    QLineEdit* b = controls::box(Frame1, name, {left, 360, width, 420}, bold);
    events::focusColours(b);
    connect(b, &QLineEdit::textChanged, this, [b] { events::setBackColor(b, White); });
    return b;
}

void FRMSEARCH::Form_Load()
{
    MF3->clearRows();
    TXTKOT->setFocus(Qt::OtherFocusReason);
}

void FRMSEARCH::Form_Activate()
{
    setTwipsGeometry(1, 1, 20500, 11000);
    MF3->resize(twips::toPixels(19500), MF3->height());
}

void FRMSEARCH::CLEAR_FIELDS()
{
    MF3->clearRows();
    m_edited = false;
}

void FRMSEARCH::lookUp(hospital::ReportKey key, const QString& text)
{
    using hospital::ReportKey;
    // Every look-up replaces the whole list; a list longer than the grid grows it.
    CLEAR_FIELDS();
    const bool byNumber = key == ReportKey::OpdBill || key == ReportKey::IpdNumber;
    // A search box, no figure: a text that begins with no number searches nothing, and
    // any other ("12abc") goes to the look-up, which reads the number whole and says
    // what it does not find.
    if (const auto lead = numtext::scanNumber(text, numtext::Reading::BlanksAnywhere);
        byNumber && !(lead && lead->value > 0))
        return;
    const auto rows = hospital::reportListRows(db::data(), working(*this).YearCode, key, text);
    if (!rows) {
        MessageBox::show(QStringLiteral("THE LIST COULD NOT BE READ: ") + rows.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (rows->isEmpty() && byNumber) {
        MessageBox::show(key == ReportKey::OpdBill ? QStringLiteral("Bill No Not Found")
                                                   : QStringLiteral("IPD NO Not Found"));
        return;
    }
    MF3->setRows(*rows);
}

// Enter on the first column takes the row's last cell as the report kind; elsewhere the
// cursor goes one row down.
bool FRMSEARCH::gridEnter(int row, int column)
{
    if (column != 0) {
        if (row + 1 < MF3->rowCount())
            MF3->setCurrentCell(row + 1, column);
        return true;
    }
    MF3->setCurrentCell(row, KindColumn);
    const QString kind = MF3->text(row, KindColumn);
    if (kind == QLatin1String("HISTOPATH"))
        forms().show(QStringLiteral("FRMHIST"), HandOver{.kind = kind});
    return true;
}

// Blanks the row on screen; nothing is deleted from the database.
void FRMSEARCH::ROWDEL()
{
    const int row = MF3->currentRow();
    if (row < 0)
        return;
    MF3->clearCells(row, {0, 1, 2, 3, 4, 5, 6});
    MF3->setCurrentCell(row, KindColumn);
}
