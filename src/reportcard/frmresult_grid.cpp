// The marks grid of the report card screen, its cell editor and totals, and the term boxes.
// The grid is the shared entry grid: its data columns are the screen's columns 1 to 21,
// its rows the screen's rows 1 to 104; the exam headings stand in its column headings and
// the subjects in its row headings.
#include "reportcard/frmresult.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>

using namespace reportcard;

namespace {

// The row heads' width at the least, in twips.
constexpr int RowHeadTwips = 1500;

int widthOf(int column)
{
    switch (column) {
    case 7: case 15: return 1000;
    case 17: return 1300;
    case 18: return 800;
    case 20: case 21: return 0;
    default: return column % 2 == 1 ? 600 : 500;
    }
}

// What a refusal of typed marks calls the cell.
const QString MarksColumn = QStringLiteral("MARKS");

// The refusal of a marks text: one the cell reader refuses (no number, below 0), or one
// past the most marks a band can grade; empty for marks the cell takes (an empty cell
// clears its marks).
QString marksRefusal(const QString& text)
{
    if (isAbsent(text))
        return QString();
    const cellreader::Reading r = cellreader::read(text, MarksColumn, cellreader::Typed::Factor);
    if (!r.ok())
        return r.refusal;
    if (!text.trimmed().isEmpty() && !numtext::toInt16(*r.figure()))
        return QStringLiteral("%1 \"%2\" ARE MORE THAN A CARD CAN GRADE: TYPE AT MOST 32767").arg(MarksColumn, text.trimmed());
    return QString();
}

void notFound()
{
    MessageBox::show(GradeNotFound);
}

} // namespace

void FRMRESULT::buildGrid()
{
    QList<EntryGrid::Column> columns;
    for (int c = 1; c < GridColumns; ++c) {
        EntryGrid::Column column;
        column.widthTwips = widthOf(c);
        // Typing on a grade column does nothing; Enter still moves on.
        column.readOnly = c % 2 == 0;
        // Enter passes over the columns of exams not made: the next exam's column, else
        // the first exam of the next subject.
        column.gridEnter = [this, c](int row) {
            const Cell next = nextExamCell(gridValue(), {row + 1, c}, false);
            MF2->moveTo(next.row - 1, next.column - 1);
            return true;
        };
        if (!column.readOnly) {
            // Marks are a figure: read whole or refused before the cell takes them.
            column.kind = EntryGrid::Kind::Number;
            column.title = MarksColumn;
            column.accepts = [this, c](int row, const QString& text) {
                const MarksGrid grid = gridValue();
                if (!hasExam(grid, c) || grid.text(row + 1, 0) == TotalSubject)
                    return false;
                QString refusal = marksRefusal(text);
                if (refusal.isEmpty())
                    refusal = aboveMaximum(row + 1, c, text);
                if (!refusal.isEmpty())
                    MessageBox::show(refusal, MessageBox::OkOnly, MessageBox::Exclamation);
                return refusal.isEmpty();
            };
            column.committed = [this, c](int row) { return editorCommitted(row, c); };
            // Only printable characters open the editor: Backspace, Esc and Tab never
            // reach a cell, so a graded cell keeps its marks and grade.
            // A column of no exam takes no marks: typing on it does nothing, as on a grade
            // column.
            // The TOTAL row is the sum of the subjects above it, worked out by GENERATE
            // TOTAL and at SAVE: it takes no typing either.
            column.typing = [this, c](int row, const QString& text) {
                for (const QChar ch : text)
                    if (!ch.isPrint())
                        return false;
                const MarksGrid grid = gridValue();
                return hasExam(grid, c) && grid.text(row + 1, 0) != TotalSubject;
            };
        }
        columns << column;
    }
    EntryGrid::Options o = EntryGrid::Options::fixedLines(LastRow);
    o.lineNumberTwips = RowHeadTwips;
    o.left = QColor(255, 255, 200);
    // Esc on the grid is the card's QUIT, as on its boxes.
    o.escape = [this] { tryQuit(); };
    MF2 = new EntryGrid(Frame1, columns, o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(240, 3240, 14175, 3975));
    MF2->setFont(controls::sansSerif(9.75));
    MF2->setStyleSheet(QStringLiteral("QTableWidget { background-color: rgb(255,255,192); }"
                                      "QHeaderView::section { background-color: rgb(0,255,0); }"));
    MF2->editor()->setObjectName(QStringLiteral("Text2"));
}

void FRMRESULT::buildTerms()
{
    const QFont labels = controls::sansSerif(9.75, true);
    const auto frame = [&](const char* name, const QString& caption, QRectF place) {
        auto* f = new QGroupBox(caption, this);
        f->setObjectName(QLatin1String(name));
        f->setGeometry(twips::rect(place.left(), place.top(), place.width(), place.height()));
        f->setFont(controls::sansSerif(12, true));
        return f;
    };
    Frame2 = frame("Frame2", QStringLiteral("Half Yearly Exam"), {3480, 7440, 3855, 2415});
    Frame3 = frame("Frame3", QStringLiteral("Annual Exam"), {11040, 7560, 3855, 2415});
    static const char* const captions[4] = {"Total Working Days", "Attendence", "Over All Grade Point", "Rank in Class"};
    static const char* const half[4] = {"txthwk", "txthatn", "txthg1", "txthr1"};
    static const char* const annual[4] = {"txtawk", "txtaatn", "txtag1", "txtar1"};
    QLineEdit** halfBoxes[4] = {&txthwk, &txthatn, &txthg1, &txthr1};
    QLineEdit** annualBoxes[4] = {&txtawk, &txtaatn, &txtag1, &txtar1};
    for (int i = 0; i < 4; ++i) {
        const double top = 480 + 480 * i;
        for (QGroupBox* f : {Frame2, Frame3}) {
            controls::label(f, nullptr, QLatin1String(captions[i]), {120, top, 2655, 300}, labels);
            QLineEdit* box =
                controls::box(f, f == Frame2 ? half[i] : annual[i], {3120, top, 615, 360}, controls::sansSerif(9.75));
            // The working days and the attendance are whole days, checked against each
            // other; the grade point and the rank are stored and printed as typed ("1st").
            if (i < 2)
                cellreader::readsNumber(box, i == 0 ? TermDaysBox : AttendanceBox, cellreader::Typed::Count);
            else
                cellreader::marksText(box, cellreader::Plain::Text);
            *(f == Frame2 ? halfBoxes[i] : annualBoxes[i]) = box;
        }
    }
    // Tab and Enter go down one term's figures before the other term's; Enter in the
    // last goes on to SAVE. The working days and the attendance pass Enter only as the
    // save would take them.
    const QList<QLineEdit*> order = termBoxes();
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_termChain = new FieldChain(this, {order.begin(), order.end()});
    for (QLineEdit* box : {txthwk, txthatn, txtawk, txtaatn})
        m_termChain->setEnterCheck(box, [this, box] { return termsPass(box); });
}

bool FRMRESULT::termsPass(QLineEdit* box)
{
    for (const FieldFailure& f : termFailures(termTexts()))
        if (f.box == box->objectName()) {
            MessageBox::show(f.message);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return false;
        }
    return true;
}

TermTexts FRMRESULT::termTexts() const
{
    TermTexts t;
    const QList<QLineEdit*> boxes = termBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        t[size_t(i)] = boxes[i]->text();
    return t;
}

QList<QLineEdit*> FRMRESULT::termBoxes() const
{
    return {txthwk, txthatn, txthg1, txthr1, txtawk, txtaatn, txtag1, txtar1};
}

void FRMRESULT::clearTerms()
{
    for (QLineEdit* box : termBoxes())
        box->clear();
}

MarksGrid FRMRESULT::gridValue() const
{
    MarksGrid g;
    for (int c = 1; c < GridColumns; ++c)
        g.setText(0, c, m_headings[size_t(c)]);
    for (int r = 1; r < GridRows; ++r) {
        if (const QTableWidgetItem* h = MF2->verticalHeaderItem(r - 1))
            g.setText(r, 0, h->text());
        for (int c = 1; c < GridColumns; ++c)
            g.setText(r, c, MF2->text(r - 1, c - 1));
    }
    return g;
}

void FRMRESULT::showGrid(const MarksGrid& grid)
{
    QStringList headings, subjects, exams;
    for (int c = 1; c < GridColumns; c += 2)
        exams << grid.text(0, c);
    for (int c = 1; c < GridColumns; ++c) {
        m_headings[size_t(c)] = grid.text(0, c);
        // A term total DEPT. MASTER gives no exam for is headed by what it holds.
        const QString total = totalHeading((c + 1) / 2, exams);
        headings << (total.isEmpty() ? grid.text(0, c) : c % 2 == 1 ? total : QStringLiteral("GR."));
    }
    for (int r = 1; r < GridRows; ++r)
        subjects << grid.text(r, 0);
    MF2->setHorizontalHeaderLabels(headings);
    MF2->setVerticalHeaderLabels(subjects);
    // Each shown column is as wide as its exam's heading at the least ("HALF YEARLY").
    const QFontMetrics heads(MF2->horizontalHeader()->font());
    for (int c = 0; c < headings.size(); ++c)
        if (MF2->columnWidth(c) > 0)
            MF2->setColumnWidth(c, std::max(MF2->columnWidth(c), heads.horizontalAdvance(headings[c]) +
                                                                     2 * heads.averageCharWidth()));
    // The row heads are as wide as the longest subject, so every name shows whole.
    const QFontMetrics metrics(MF2->verticalHeader()->font());
    int widest = twips::toPixels(RowHeadTwips);
    for (const QString& subject : subjects)
        widest = std::max(widest, metrics.horizontalAdvance(subject) + 2 * metrics.averageCharWidth());
    MF2->verticalHeader()->setFixedWidth(widest);
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridColumns; ++c)
            if (MF2->text(r - 1, c - 1) != grid.text(r, c))
                MF2->setText(r - 1, c - 1, grid.text(r, c));
}

const Bands& FRMRESULT::bands()
{
    if (!m_bands) {
        const auto read = readBands(db::data());
        // Unread bands grade nothing; the next grading reads them again.
        static const Bands none;
        if (!m_bandsRead.took(read.status()))
            return none;
        m_bands = *read;
    }
    return *m_bands;
}

bool FRMRESULT::editorCommitted(int row, int column)
{
    // The entry grid has written the text; grading, the term total and the next cell
    // follow the card's rules.
    MarksGrid grid = gridValue();
    // Grouped digits ("1,250") stand in the cell as the plain figure they were read as, so
    // the term totals and the column grading, which read a cell's leading number, read
    // the same marks.
    QString typed = grid.text(row + 1, column);
    // An absent paper stands as Absent however it was typed ("ab").
    if (isAbsent(typed))
        typed = Absent;
    else if (typed.contains(QLatin1Char(',')))
        if (const cellreader::Reading r = cellreader::read(typed, MarksColumn, cellreader::Typed::Factor); r.ok())
            typed = numtext::plainNumber(*r.figure());
    acceptCell(grid, bands(), {row + 1, column}, typed, &notFound, m_maxima);
    // On to the next exam's marks, or the first exam of the next subject: a column of no
    // exam is passed over.
    const Cell next = nextExamCell(grid, {row + 1, column}, true);
    showGrid(grid);
    // The row's term totals and grades, the TOTAL row, the grade points and the ranks
    // follow the mark at once, worked out as SAVE works them out.
    generateAll(TermBoxes::TypedKept);
    MF2->moveTo(next.row - 1, next.column - 1);
    return false;
}

QString FRMRESULT::aboveMaximum(int row, int column, const QString& text)
{
    // The maximum of the cell as it stands, the typed marks aside.
    MarksGrid grid = gridValue();
    grid.setText(row, column, text);
    const double most = cellMaximum(grid, bands(), m_maxima, row, column);
    const cellreader::Reading r = cellreader::read(text, MarksColumn, cellreader::Typed::Factor);
    if (most <= 0 || text.trimmed().isEmpty() || !r.ok() || *r.figure() <= most)
        return QString();
    return QStringLiteral("MARKS \"%1\" ARE MORE THAN THE %2 MARKS OF %3: NOTHING WAS TAKEN")
        .arg(text.trimmed(), numtext::plainNumber(most), m_examNames[size_t(column)].trimmed());
}

// One click grades the whole card: a mark no band grades is said once, not once a row.
// The term's overall grade point is the grade of the total row's term total, its rank
// in class that total's place among the class's stored cards.
void FRMRESULT::generate(Step step, QLineEdit* gradePoint, QLineEdit* rank, int totalColumn)
{
    if (generated(step, gradePoint, rank, totalColumn))
        notFound();
}

void FRMRESULT::generateAll(TermBoxes boxes)
{
    bool unfound = generated(&generateTotalA, txthg1, txthr1, 7, boxes);
    unfound = generated(&generateTotalB, txtag1, txtar1, 15, boxes) || unfound;
    unfound = generated(&generateTotalAB, nullptr, nullptr, 17, boxes) || unfound;
    if (unfound)
        notFound();
}

std::pair<QString, QString> FRMRESULT::termResult(const MarksGrid& grid, int totalColumn, bool withRank,
                                                  bool sayFailure)
{
    for (int r = 1; r <= grid.subjectRows(); ++r) {
        if (grid.text(r, 0) != TotalSubject || grid.text(r, totalColumn).trimmed().isEmpty())
            continue;
        QString rank;
        if (withRank && !txtclp->text().trimmed().isEmpty()) {
            const Result<int> place = rankInClass(db::data(), txtclp->text().trimmed(), TXTSECTION->text().trimmed(),
                                                  TXTCODE->text().trimmed(), r, totalColumn,
                                                  cellNumber(grid.text(r, totalColumn)));
            if (place)
                rank = QString::number(*place);
            else if (sayFailure)
                MessageBox::show(QStringLiteral("The rank in class was not worked out: ") + place.error(),
                                 MessageBox::OkOnly, MessageBox::Exclamation);
        }
        return {grid.text(r, totalColumn + 1).trimmed(), rank};
    }
    return {};
}

bool FRMRESULT::generated(Step step, QLineEdit* gradePoint, QLineEdit* rank, int totalColumn, TermBoxes boxes)
{
    MarksGrid grid = gridValue();
    // A box still empty or showing the figure the card gave before this step is the
    // card's and follows the marks; any other text the clerk typed over it.
    const bool keepTyped = boxes == TermBoxes::TypedKept && gradePoint;
    const auto before = keepTyped ? termResult(grid, totalColumn, rank != nullptr, false) : std::pair<QString, QString>{};
    const auto follows = [keepTyped](const QLineEdit* box, const QString& given) {
        const QString shown = box->text().trimmed();
        return !keepTyped || shown.isEmpty() || shown == given;
    };
    bool unfound = false;
    step(grid, bands(), [&unfound] { unfound = true; }, m_maxima);
    showGrid(grid);
    if (!gradePoint)
        return unfound;
    const bool gradeFollows = follows(gradePoint, before.first);
    const bool rankFollows = rank && follows(rank, before.second);
    const auto [grade, place] = termResult(grid, totalColumn, rankFollows, true);
    if (gradeFollows && !grade.isEmpty())
        gradePoint->setText(grade);
    if (rankFollows && !place.isEmpty())
        rank->setText(place);
    return unfound;
}
