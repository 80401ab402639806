#pragma once

// The sweep's walk over one form by keys, shared by the sweep of every form as it opens
// (sweep_test.cpp) and the sweep of each document form with a stored document loaded
// (sweeploaded_test.cpp): how a form is opened as its opener opens it, the walk along
// its chain, the edge texts in its grid's cells and in its boxes, the ways out with
// typed work, its first print, and what each of them must do. The findings and stops
// are collected for the test to judge against its tables.
#include "db/sql.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class DataGrid;
class EntryGrid;
class Form;
class PictureButton;
class Program;
class QLineEdit;
class QPushButton;
class QSqlDatabase;
class QWidget;

namespace sweepwalk {

// The edge texts typed into every number cell and number box; the first ones read as no
// number at all (the last of them is past any amount).
extern const QString longText;
extern const QStringList neverNumbers;
extern const QStringList edgeNumbers;
extern const QStringList numberTexts;
// What a text box is tried with: a word a number box would refuse (a box that says
// something keeps the keyboard) and the long text.
extern const QStringList boxWords;

// The value an edge text reads as where it is read exactly; nothing for a text that
// is no amount the program can hold.
std::optional<double> exactly(const QString& text);

// The value a cell or box shows; nothing for a text that is no number.
std::optional<double> shownValue(const QString& text);

std::string describe(const QWidget* w);

// Back to the box Enter left, as the clerk goes back: Shift+Tab a step or two, else Tab
// round the chain.
bool backTo(QWidget* box);

// The keyboard brought to a document's number box as the clerk brings it there (an open
// list put away, a click into it, Up or F2 from the date box, else back along the chain);
// false when none of them reaches it.
bool reachNumberBox(QLineEdit* box);

// Empties the box that holds the keyboard as the clerk does: End, Shift+Home and
// Backspace, else Backspace a character at a time; false when the keyboard goes
// elsewhere on the way.
bool clearByKeys(QLineEdit* box);

// The rows the program's connections have written, inserted or deleted so far: cheap to
// read after every key, and the tables are counted only when it moved.
qint64 changesMade();

// Every table's row count in the program's database files.
QMap<QString, int> rowCounts();

// Every row of every table of the program's files, table by table ("file:table"), each
// row's columns named ("COLUMN=text") but the time of day a save stamps (TIME: an
// order's, a bill's time of saving). A blank text reads alike whether Null, empty or
// blanks: the fixture's stores are handed empty texts where the screens hand a blank,
// and no reader tells them apart.
QMap<QString, QList<QStringList>> everyRow(const QList<QSqlDatabase>& connections);
// Every row as this desk reads it.
QMap<QString, QList<QStringList>> everyRow();

// The path of control names down the menu to the first item the signed-in user can
// reach that opens the form; empty when none does.
QStringList menuPathTo(Program& p, const QString& form);

// Only a button the clerk sees: one under a panel the form shows is out of reach.
bool inSight(QPushButton* button);

// The form's own QUIT or EXIT button, where the clerk sees it; none when it shows none.
QPushButton* quitButton(Form* f);
// The form's SAVE button in sight, or none.
QPushButton* saveButton(Form* f);

// A box of the form's own: not the editor of a grid, a list, a combo or a spin box,
// whose kinds their own columns and classes give.
bool ownBox(const QLineEdit* box, const Form* f);

// The editable boxes of the form that declare no kind (cellreader::declaredKind): every
// box the clerk can type into as the form opens, also those the walk does not reach (a
// disabled box shows a figure); a grid's own editor, a list's or a spin box's are the
// grid's or the list's.
QStringList undeclaredBoxes(Form* f);

// The editable boxes the clerk sees as the form opens: each is to be typed into by the
// walk, or its row in `reachTable` says why not.
QStringList boxesInSight(Form* f);

// The lines of each entry grid typed into: the first two, where the clerk starts a
// document and goes on to its second line.
inline constexpr int CellRows = 2;
// A grid's cell as the sweep names it: the grid, the column's title and the line.
QString cellName(const EntryGrid* grid, int row, int column);
// The cells of the entry grids the clerk sees as the form opens, in the first CellRows
// lines of every column that takes typing, and those of its data grids in the lines that
// hold a row: each is to be typed into by the walk, or its row in `reachTable` says why
// not.
QStringList cellsInSight(Form* f);
// A data grid's cell as the sweep names it: the grid, the column's heading and the line.
QString dataCellName(const DataGrid* grid, int row, int column);
// The number columns of the form's entry grids that read through no reader: a column
// declares its kind by its Kind, and a number column reads through the cell reader
// (cellreader::readsTyped) or a check of its own (`accepts`).
QStringList undeclaredColumns(Form* f);

// A menu item the signed-in user can reach that opens a period dialog whose OK shows the
// form for the item's caller: the path and the dialog's name; an empty path when none
// does.
std::pair<QStringList, const char*> periodPathTo(Program& p, const QString& form);

// A desktop button the user may press that opens a period dialog whose OK shows the
// form: the button and the dialog's name; no button when none does.
std::pair<PictureButton*, const char*> desktopPeriodTo(Program& p, const QString& form);

// The figures the form shows (its boxes but `except`, its named labels, its entry grids'
// cells), by name: every text there that reads as a number.
QMap<QString, QString> figuresShown(Form* f, const QWidget* except = nullptr);
// What changed between two of them, in words; empty when nothing did.
QString figureChange(const QMap<QString, QString>& before, const QMap<QString, QString>& after);

// The desktop button the signed-in user may press that opens the form; none when no
// button does.
PictureButton* desktopButtonTo(Program& p, const QString& form);

// The installation's service access code, set before start where the service panel's
// steps are swept (the panel asks it).
extern const char* const ServiceCode;

// Every registered form's name, sorted.
std::vector<std::string> registeredFormNames();
// A form's name as a test's name takes it: each character but a letter or a digit as '_'.
std::string testNameOf(std::string form);

// Forms the sweeps open signed in as another seeded user than ADMIN, because their
// opener is that user's: the form, the user, whether the installation's service code is
// set first, the reason.
struct SignIn
{
    const char* form;
    const char* user;
    bool serviceCode;
    const char* reason;
};
extern const std::vector<SignIn> signIns;
// The form's row of signIns, or none.
const SignIn* signInFor(const QString& form);

// A form another form opens by one of its buttons or a key: the opener (opened as its
// own opener opens it), what the clerk types there first (nothing when none), the
// button's name, or else the key typed where the opener puts the keyboard.
struct FollowedOpener
{
    const char* form;
    const char* opener;
    const char* typed;
    const char* button;
    int key; // with its modifiers
    // The opener shows the form only for an entry a first start holds none of (a line of
    // a report, an item of a bill): the form is walked on the stocked year.
    bool onStockedYear = false;
};
// How the form is opened from another form; none for a form no other form opens.
const FollowedOpener* followedOpener(const QString& form);

// The clerk's step before a grid's line can be typed: on a kitchen order the table and
// the waiter open the order's first line; on the IPD bill, whose grid takes no typing of
// its own, a charge picked on the entry row beside it and added is the line. The form, the
// box clicked first (none: the keys go where the form puts the keyboard), the keys, and
// the grid the step adds a line to (none: the step opens the grid's lines for typing),
// and the date box whose date the clicked box takes first (none: the box keeps its own),
// so that the line falls within the stay of the document on the screen.
struct GridStep
{
    const char* form;
    const char* box;
    const char* keys;
    const char* addsTo;
    const char* datedBy = nullptr;
};
// The form's step; none for a form whose grids take a line as they open.
const GridStep* gridStepOf(const QString& form);

// Where a figure is stored, as its store's row writer writes it: the form, the box or
// line, the table (its name after the year's code) and the column.
struct StoredAt
{
    const char* form;
    const char* box;
    const char* table;
    const char* column;
};
// Whether that table's column holds the figure, in rupees or in paise, in a row of
// everyRow(); the columns of every row that holds it, for a finding to name.
bool holdsFigureIn(const QMap<QString, QList<QStringList>>& rows, const StoredAt& at, double figure);
// Whether an everyRow() key ("connection:1PUR") names the rows of `table` ("PUR"), the
// year's code before it passed over.
bool rowsOfTable(const QString& key, const QString& table);
QStringList columnsHolding(const QMap<QString, QList<QStringList>>& rows, double figure);
// The columns of a store's row writer's row that hold the figure in rupees: where the
// writer puts a figure of a line or box holding it alone.
QStringList writerColumns(const db::Values& row, double figure);
class SweepWalk
{
public:
    virtual ~SweepWalk() = default;

protected:
    // The name of the form swept.
    virtual QString form() const = 0;
    // Whether the form's typed text is no work, so that it may close without a question.
    virtual bool closesQuietly() const { return false; }

    void finding(const QString& text) { m_findings << text; }

    // How the form was opened: by its menu item, a period dialog's OK over the working
    // year, its desktop button, the sign-in (the desktop), a button or a key of the form
    // that opens it, or by name where none of them in the signed-in user's reach opens
    // it.
    enum class Opened { Menu, PeriodDialog, Desktop, SignedIn, ByOpener, ByName, NotOpened };
    // Opens the form as its opener does; NotOpened, with a finding, when a menu item on
    // the way cannot be clicked.
    Opened open(Program& p);
    Opened open(Program& p, const QString& name);
    // Opens the opener, then presses its button or types its key.
    Opened openFrom(Program& p, const FollowedOpener& by);

    // A control the walk reached but could not type into: a finding unless the form's
    // row in `reachTable` says why.
    void stop(const QString& control, const QString& why);
    // The form's window lies inside the screen (a child of the main window inside the
    // main window's area).
    void checkPlace(Form* f);
    // The keyboard is on a control of the form or of a window it opened.
    bool keyboardInForm(Form* f) const;
    // Every message shown since `from` was asked while the form (or one it opened) was in
    // front.
    void checkFronts(Program& p, size_t from, const QString& stage);
    // Tab from the focus the form gave, round its chain once: the controls reached.
    QList<QPointer<QWidget>> walk(Program& p, Form* f);
    // The edge texts in each number cell of the grid's first CellRows lines, a word in
    // each of its other cells that take typing, each typed after a click on the cell.
    void edgeTexts(Program& p, EntryGrid* grid);
    // The texts of one cell: a number cell refuses naming the text, the column or the
    // line, or reads the figure exactly; any cell that says something keeps the keyboard.
    void cellTexts(Program& p, EntryGrid* grid, int row, int column);
    // The texts of a data grid's cells of its first CellRows lines that hold a row: a
    // number field refuses what is no number and shows a figure as typed; a cell that
    // says something keeps the keyboard.
    void dataGridTexts(Program& p, DataGrid* grid);
    // The rest of an edge text typed into a cell's open editor, then Enter, the cell
    // counted as typed into: the index of the first message it may have said.
    size_t typeRestAndEnter(Program& p, QLineEdit* editor, const QString& cell, const QString& text);
    // A number cell after an edge text: a text that is no number refused, a refused cell
    // unchanged, a figure taken shown as `expected` (once `figureShown`).
    void judgeNumberCell(const QString& where, const QString& text, bool refused, const QString& held,
                         const QString& now, std::optional<double> expected, bool figureShown);
    // Takes back by Esc what a cell's text left open: its editor, a list over the grid.
    void escapeFrom(EntryGrid* grid);
    // The texts in each box the walk reached, typed over what it held from the keys' way
    // to it, then Enter. A number box (one the program marks so, cellreader::KindProperty)
    // gets every edge text: each is refused at the box, by a message naming the box and
    // the text, with the keyboard kept and nothing stored, or read exactly and shown as
    // read. A text box gets a word and the long text (its own max length cuts what it
    // shows, and what it shows is what it holds). Either box that says something keeps
    // the keyboard, in the form in front, and the program stands whatever Enter saves.
    void boxTexts(Program& p, Form* f, const QList<QPointer<QWidget>>& reached);
    // The same texts in each box in sight that no text was typed into yet, each reached by
    // a click on it, as the clerk reaches a box off the Tab chain.
    void clickedBoxTexts(Program& p, Form* f, const QStringList& inSight);
    // The texts of boxTexts in one box, reached by the keys back to it, or by a click.
    void typeBox(Program& p, Form* f, QLineEdit* box, bool byClick);
    // A click on the box, where the clerk sees it: whether the keyboard is in it then
    // (a stop says why not).
    bool clickInto(QLineEdit* box);
    // An edge text after Enter in a number box: refused naming the box and the text, or
    // read exactly and shown as read.
    void judgeNumber(QLineEdit* box, const QString& text, const QString& where, const QString& refusal, bool stored);
    // SAVE clicked, with Yes to its questions, over a box holding a text Enter refused:
    // anything stored is a finding. False when the form is gone after it.
    bool saveRefuses(Program& p, Form* f, const QString& where);
    // The button clicked with Yes to its questions, then its previews closed.
    void clickSaying(Program& p, QPushButton* button);
    // The walk along the form's Enter chain from the focus it gives, as the clerk works:
    // each box that holds no text is given one its kind takes (a code or a choice keeps
    // what it holds), each text, code or choice box is first tried with "12x", and it
    // ends on a button, in a grid's lines, where Enter stays, or round the chain.
    struct EnterWalk
    {
        QSet<QString> reached;
        QString end;
    };
    EnterWalk enterChain(Program& p, Form* f);
    // From a box whose Enter saves, Tab to the box `next` past it, Enter there (which does
    // nothing: no word, nothing stored, the keyboard stays) and Up back; a finding where
    // one of them does otherwise.
    void walkPastTheSave(Program& p, QWidget* saves, const QString& next, EnterWalk& w);
    // "12x" in a box that holds no figure, with the boxes before it as the walk filled
    // them, then Enter: no figure the form shows changes without a word. The box gets
    // back what it held.
    void tryTextWithNeighbours(Program& p, Form* f, QLineEdit* box);
    // On the form as its Enter chain filled it, "12x" typed into each number box in sight:
    // where the box refuses it, SAVE with Yes to its questions stores nothing.
    void savesAfterRefusals(Program& p, Form* f);
    // Then each of those boxes given a figure of its own its reader takes, grouped where
    // it may be, and SAVE with Yes to its questions: where the save stores, each figure the
    // boxes read stands in a row it wrote. A box whose figure is stored nowhere is a
    // finding naming it and its figure.
    void savesWhatTheBoxesRead(Program& p, Form* f, const QList<QPointer<QLineEdit>>& boxes);
    // On the form as it stands, each box in sight and each cell of the first line of its
    // entry grids given "12x" and "99999999999", then Enter: where Enter takes the text
    // without a word, SAVE with Yes to its questions does not refuse it either (a refusal
    // quoting the text is a finding), for Enter and SAVE read a box by one function.
    void savesWhatEnterTook(Program& p, Form* f);
    // SAVE with Yes to its questions over a text Enter took in `where` (on a form with no
    // SAVE button, Enter on until it says something): a word of the save's that quotes
    // the text is a finding. False when the form is gone after it.
    bool saveTakes(Program& p, Form* f, const QString& where, const QString& text);
    // The SAVEs clicked over a text Enter took.
    int m_takenSaves = 0;
    // Loads the stored document into the form again after a save wrote (none: the form
    // goes on as the save left it).
    std::function<void(Form*)> m_reload;
    // The figures compared after a valid save, and the saves that stored.
    int m_figuresCompared = 0;
    int m_validSaves = 0;
    // Each empty number box in sight given a figure it takes, then the same trial in
    // each box in sight that holds no figure, reached by a click.
    void textsAmongFigures(Program& p, Form* f);

    // The walk along the form's chain, then the edge texts in its grids' cells and in its
    // boxes, then typed work and the ways out: the controls the walk reached.
    QList<QPointer<QWidget>> typeEverywhere(Program& p, Form* f);
    // A finding for every table whose rows are more or fewer than `m_stored` holds.
    void checkNothingStored();
    // Typed work, then a way out answered No at every question.
    void leaveWithTypedWork(Program& p, Form* f, const QList<QPointer<QWidget>>& reached);
    // "7" typed into the first line of an entry grid in sight, by a click and Enter, in
    // its first text column that takes it (else, with `figuresToo`, a number column): what
    // reads that cell, or nothing when no cell took it. m_typedBox names the cell.
    std::function<QString()> typeGridCell(Program& p, Form* f, bool figuresToo);
    // The same on the form as it stands, without the form's step before a line.
    std::function<QString()> typeGridCellAsItOpens(Program& p, Form* f, bool figuresToo);
    // The form's step before a line (gridStepOf), from its list of the stored first where
    // the form opens on a search panel: for a step that adds a line, what reads the line's
    // first filled cell (m_typedBox names it), else nothing.
    std::function<QString()> takeGridStep(Program& p, Form* f, const GridStep& step);
    // A finding where the form's step before a line left no line holding a typed text.
    void checkGridStepTook(bool typed);
    // Alt+F4, the window's close, Esc and QUIT in turn, each question answered as keeps the
    // work: a way out that closes the form without a question, or whose No loses what
    // `current` reads, is a finding unless `quietOk`.
    void waysOut(Program& p, Form* f, const std::function<QString()>& current, bool quietOk);
    // The form's first PRINT button, pressed with Yes to its questions (a print that
    // saves first may store): what it shows is a preview with Print and Save as PDF.
    void print(Program& p, Form* f);
    // A preview on the screen shows its Print and Save as PDF in sight, inside the screen.
    void checkPreviews();

    QSet<QString> m_before;
    QStringList m_findings;
    QStringList m_stops;
    QSet<QString> m_typedInto;
    // The grid cells typed into, by cellName.
    QSet<QString> m_cellsTyped;
    // The rows stored when the form opened, or after a save the clerk's keys made.
    QMap<QString, int> m_stored;
    qint64 m_changes = 0;
    // What the walk reached, said on the test's output: controls, number cells typed
    // into, the box typed into before the ways out, the questions they asked.
    int m_reached = 0;
    int m_cells = 0;
    int m_boxes = 0;
    int m_numberBoxes = 0;
    QString m_printed;
    int m_previews = 0;
    QString m_typedBox;
    int m_questions = 0;
    // The SAVEs clicked over a refused figure on a form its Enter chain filled.
    int m_refusedSaves = 0;
    // A way out closed the form with the text typed and no question, or its No did not
    // keep the text, as closesQuietly() lets it.
    bool m_closedQuietly = false;
};

} // namespace sweepwalk
