#include "reportcard/frmresult.h"

#include "common/grid/cellreader.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/entrygrid.h"
#include "common/form/dialogs/quitprompt.h"
#include "common/form/checks/unitofwork.h"
#include "core/numtext.h"
#include "core/runvalue.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/report/preview.h"
#include "reportcard/card_print.h"
#include "reportcard/card_store.h"
#include "reportcard/frmresult2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

using namespace reportcard;

namespace {
const QColor Back(128, 128, 255);
const QString Caption = QStringLiteral("RESULT ENTRY SYSTEM");
// Short enough for three lines: the window's title bar takes the foot of the form's height.
const QString TermsNote = QStringLiteral("(A) adds the first three exams of DEPT. MASTER into the 4th, (B) the 5th "
                                         "to 7th into the 8th, (A+B) both into the 9th.");
const QString NoMarkQuestion = QStringLiteral("THE CARD HOLDS NO MARK. SAVE IT WITHOUT MARKS ?");
// The front page's school when the firm has neither a name nor an address.
const char* const SchoolHeading = "HOSPITAL STAFF WELFARE SOCIETY SCHOOL, MAIN ROAD";

// The names and marks figures of exams 1 to 9 as the entry screen last listed them;
// the front page prints them. A list that could not be read leaves the earlier ones.
struct ExamHeads
{
    std::array<QString, 9> names, marks;
};

ExamHeads& examHeads() { return runValue<ExamHeads>(); }
} // namespace

FRMRESULT::FRMRESULT() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(Caption);
    setBackColor(Back);
    Frame1 = new QGroupBox(QStringLiteral("General Info"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(240, 240, 14535, 7215));
    Frame1->setFont(controls::sansSerif(12, true));
    buildHeader();
    buildGrid();
    buildTerms();
    const QFont bold = controls::sansSerif(9.75, true);
    Frame4 = new QGroupBox(Frame1);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(twipsRect(6960, 1920, 3180, 1215));
    Option2 = new QRadioButton(QStringLiteral("Without Marks only grade"), Frame4);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(twipsRect(120, 240, 2940, 255));
    Option3 = new QRadioButton(QStringLiteral("Grade with marks"), Frame4);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option3->setGeometry(twipsRect(120, 600, 2940, 255));
    // The options keep their own 9.75 pt font, not the frame's 12 pt bold, so their
    // captions show whole.
    for (QRadioButton* option : {Option2, Option3})
        option->setFont(controls::sansSerif(9.75));
    CMDCN = controls::button(Frame1, "CMDCN", QStringLiteral("SECOND PART"), {6960, 1320, 1650, 495}, bold);
    Command4 = controls::button(this, "Command4", QStringLiteral("GENERATE TOTAL (A)"), {7560, 7560, 3255, 495}, bold);
    Command5 = controls::button(this, "Command5", QStringLiteral("GENERATE TOTAL (B)"), {7560, 8160, 3255, 495}, bold);
    Command6 = controls::button(this, "Command6", QStringLiteral("GENERATE TOTAL  (A+B)"), {7560, 8760, 3255, 495}, bold);
    // Which exams each GENERATE TOTAL adds: the grid's columns follow DEPT. MASTER's
    // exams in order, the fourth and the eighth holding the terms' totals.
    LBLTERMS = controls::label(this, "LBLTERMS", TermsNote, {7560, 9330, 3420, 780}, controls::sansSerif(8));
    LBLTERMS->setWordWrap(true);
    Command1 = controls::button(this, "Command1", QStringLiteral("SAVE"), {360, 8160, 975, 495}, bold);
    Command2 = controls::button(this, "Command2", QStringLiteral("PRINT"), {1440, 8160, 855, 495}, bold);
    Command3 = controls::button(this, "Command3", QStringLiteral("QUIT"), {2400, 8160, 855, 495}, bold);
    buildChain();
    m_termChain->setEnterAction(txtar1, [this] { Command1->setFocus(Qt::OtherFocusReason); });
    setTabOrder(txtmname, Command1);
    setTabOrder(Command1, Command3);

    connect(Command1, &QPushButton::clicked, this, &FRMRESULT::SAVE);
    connect(Command2, &QPushButton::clicked, this, &FRMRESULT::PRINT);
    // QUIT, Esc and the window's close ask before unsaved marks or particulars go.
    setQuitQuestion([this] { return savedTexts() == m_clean || quitprompt::ask(); });
    connect(Command3, &QPushButton::clicked, this, [this] { tryQuit(); });
    events::onEscape(this, [this] { tryQuit(); });
    connect(CMDCN, &QPushButton::clicked, this, [] { forms().show<frmresult2>(); });
    // Each term's total grades the term's overall grade point and ranks the card in its
    // class.
    connect(Command4, &QPushButton::clicked, this, [this] { generate(&generateTotalA, txthg1, txthr1, 7); });
    connect(Command5, &QPushButton::clicked, this, [this] { generate(&generateTotalB, txtag1, txtar1, 15); });
    connect(Command6, &QPushButton::clicked, this, [this] { generate(&generateTotalAB, nullptr, nullptr, 17); });
}

QRect FRMRESULT::twipsRect(double left, double top, double width, double height)
{
    return twips::rect(left, top, width, height);
}

void FRMRESULT::Form_Load()
{
    const Result<QStringList> subjects = readSubjects(db::data());
    const Result<QList<Exam>> read = readExams(db::data());
    // Without its subjects the grid has no rows, and a SAVE would store none in place of
    // a stored card: the screen saves nothing until it is opened again.
    m_gridRead.took(!subjects ? subjects.status() : read.status());
    const QList<Exam> exams = read.valueOr({});
    QStringList names;
    for (int k = 0; k < exams.size(); ++k) {
        names << exams[k].name;
        if (const int column = 2 * k + 1; column < GridColumns) {
            // The stored most marks of an exam read by the grid's rule: one that reads no figure
            // is shown, and the exam then takes no marks, rather than a silent 0.
            const auto most = cellreader::readHeld(exams[k].marks, exams[k].name, cellreader::Typed::Figure);
            m_maxima[size_t(column)] = most ? std::max(0.0, *most) : 0.0;
            m_examNames[size_t(column)] = exams[k].name;
        }
        if (k < 9) {
            examHeads().names[size_t(k)] = exams[k].name;
            examHeads().marks[size_t(k)] = exams[k].marks;
        }
    }
    showGrid(MarksGrid::laidOut(subjects.valueOr({}), names));
    Option2->setChecked(true);
    markClean();
    TXTCODE->setFocus(Qt::OtherFocusReason);
}

void FRMRESULT::Form_Activate()
{
    setTwipsGeometry(100, 600, 15100, 10400);
}

void FRMRESULT::CLEAR_FEALDS()
{
    for (QLineEdit* box : {TXTCODE, TXTDTA, TXTROLL, txtclp, TXTSECTION, txtname, txtfname, TXTBDT, txtmname, TXTCLA,
                           txtadty, txtsex, TXTALTADM})
        box->clear();
    m_shown.showNew(QString());
    TXTCODE->setFocus(Qt::OtherFocusReason);
}

QStringList FRMRESULT::savedTexts() const
{
    CardHeader h = header();
    QStringList texts{h.admissionDate,   h.admittedClass,     h.altAdmissionNo, h.admissionType, h.birthDate,   h.sex,  h.presentClass,
                      h.section, rollText(h.roll), h.name,   h.fatherName, h.motherName};
    const MarksGrid grid = gridValue();
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridColumns; ++c)
            texts << grid.text(r, c);
    for (const QLineEdit* box : termBoxes())
        texts << box->text();
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        texts << it.key() + QLatin1Char('=') + it.value();
    return texts;
}

void FRMRESULT::markClean()
{
    m_clean = savedTexts();
}

bool FRMRESULT::mayReplaceWith(const QString& adno)
{
    if (savedTexts() == m_clean)
        return true;
    const QString question =
        QStringLiteral("THE CARD ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN ADMISSION NO. %1 ?").arg(adno);
    if (MessageBox::confirm(question, Caption))
        return true;
    TXTCODE->setText(m_shown.boxText());
    return false;
}

void FRMRESULT::SAVE()
{
    // Marks graded without their bands would replace the stored grades.
    if (!m_gridRead.allowsSave() || !m_bandsRead.allowsSave())
        return;
    CardHeader h = header();
    if (!m_unreadCard.isEmpty() && h.admissionNo.compare(m_unreadCard, Qt::CaseInsensitive) == 0) {
        MessageBox::show(QStringLiteral("THE STORED CARD OF ADMISSION NO. %1 WAS NOT READ: NOTHING WAS SAVED OVER IT")
                             .arg(m_unreadCard),
                         MessageBox::OkOnly, MessageBox::Exclamation, Caption);
        return;
    }
    QList<FieldFailure> failures = CHECK_FIELDS(h);
    failures += termFailures(termTexts());
    showHeader(h);
    // Every missing field in one message, the keyboard on the first of them.
    if (!failures.isEmpty()) {
        QStringList messages;
        for (const FieldFailure& f : failures)
            messages << f.message.trimmed();
        MessageBox::show(messages.join(QLatin1Char('\n')));
        if (auto* box = findChild<QLineEdit*>(failures.first().box))
            box->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The totals, grades, grade points and ranks follow the marks as they stand now: a
    // mark changed since the last GENERATE TOTAL never leaves them stale in the store. A
    // grade point or rank the clerk typed ("7.9", "1st") is stored as typed.
    generateAll(TermBoxes::TypedKept);
    // A card without a single mark is saved only when the clerk says so.
    const MarksGrid marks = gridValue();
    bool marked = false;
    for (int r = 1; r < GridRows && !marked; ++r)
        for (int c = 1; c < GridColumns && !marked; ++c)
            marked = !marks.text(r, c).trimmed().isEmpty();
    if (!marked && !MessageBox::confirm(NoMarkQuestion)) {
        MF2->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QLineEdit* box : termBoxes())
        if (box->text().isEmpty())
            box->setText(QStringLiteral(" "));
    CardToSave card{h, {}, gridValue(), {}};
    const QList<QLineEdit*> terms = termBoxes();
    for (int t = 0; t < terms.size(); ++t)
        card.terms[size_t(t)] = terms[t]->text();
    // The co-scholastic cells belong to the student last loaded: another admission
    // number is saved with empty cells.
    if (h.admissionNo.compare(m_cardAdmNo, Qt::CaseInsensitive) == 0)
        card.cells = m_cells;
    if (!unitofwork::run([&](db::Tx& tx) { return saveCard(tx, card); },
                         QStringLiteral("The report card was not saved: ")))
        return;
    CardRows = cardRowsOf(card.grid);
    keepPrinted(h);
    m_bands.reset();
    CLEAR_FEALDS();
    markClean();
    MessageBox::show(QStringLiteral("Data saved successfully"));
}

void FRMRESULT::keepPrinted(const CardHeader& h)
{
    CardParticulars = h;
    const QList<QLineEdit*> terms = termBoxes();
    for (int t = 0; t < terms.size(); ++t)
        CardTerms[size_t(t)] = terms[t]->text();
}

void FRMRESULT::PRINT()
{
    if (!CardRows || CardRows->isEmpty()) {
        MessageBox::show(FirstSaveRefusal);
        return;
    }
    // The school and the session are the firm's and the working year's.
    const Working& a = working(*this);
    const CardHeader& h = CardParticulars;
    FrontPage page{h.admissionNo, h.name, h.motherName, h.fatherName, h.birthDate, rollText(h.roll), h.presentClass, h.section,
                   {}, {}, CardTerms, schoolOf(a.CompName, a.CompAdd2), sessionOf(a.YearStart, a.YearEnd)};
    if (page.school.isEmpty())
        page.school = QLatin1String(SchoolHeading);
    for (int k = 0; k < 9; ++k) {
        page.examNames << examHeads().names[size_t(k)];
        page.examMarks << examHeads().marks[size_t(k)];
    }
    const auto designer = frontPage(Option3->isChecked(), *CardRows, page);
    if (!designer) {
        MessageBox::show(QStringLiteral("The report card was not printed: ") + designer.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    ShownReport = *designer;
    report::showPreview(*ShownReport);
}
