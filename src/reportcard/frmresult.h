#pragma once

#include "common/document/billload.h"
#include "common/form/checks/readguard.h"
#include "core/record_set.h"
#include "platform/forms/form.h"
#include "platform/report/designer.h"
#include "reportcard/card.h"
#include "reportcard/card_store.h"
#include "reportcard/grading.h"

#include <array>
#include <optional>

class EntryGrid;
class FieldChain;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "RESULT ENTRY SYSTEM": one student's report card. Leaving the admission number loads
// the student's particulars (the working year's admission) and the stored card; marks
// typed into the grid are graded against the grade bands and totalled row by row; SAVE
// replaces what is stored for the admission number; PRINT prints the front page from the
// card's working rows; SECOND PART opens the co-scholastic part.
class FRMRESULT : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMRESULT";
    FRMRESULT();

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QLineEdit *TXTCODE, *TXTDTA, *TXTCLA, *TXTALTADM, *txtadty, *TXTBDT, *txtsex, *txtclp, *TXTSECTION, *TXTROLL,
        *txtname, *txtfname, *txtmname;
    QLineEdit *txthwk, *txthatn, *txthg1, *txthr1, *txtawk, *txtaatn, *txtag1, *txtar1;
    QRadioButton *Option2, *Option3;
    EntryGrid* MF2;
    QPushButton *CMDCN, *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    // Which exams each term's total adds, under the GENERATE TOTAL buttons.
    QLabel* LBLTERMS;

    // The rows PRINT prints: none until a load or a save built them.
    std::optional<RecordSet> CardRows;
    // The particulars and term figures PRINT prints with them: those of the card that was
    // loaded or saved last, so that a card printed right after its SAVE (which clears the
    // boxes) carries its pupil's name.
    reportcard::CardHeader CardParticulars;
    reportcard::TermTexts CardTerms;
    // The page last shown in a preview.
    std::optional<report::Designer> ShownReport;

    // The grid as values (row 0 the headings, column 0 the subjects) and back.
    reportcard::MarksGrid gridValue() const;
    void showGrid(const reportcard::MarksGrid& grid);

    // The screen's steps, as its keys and buttons run them.
    void loadStudent();
    void SAVE();
    void PRINT();
    void CLEAR_FEALDS();

    // The co-scholastic cells of the card in hand: the second part shows them and hands
    // them back; SAVE stores them with the student they were loaded for.
    reportcard::CoScholCells& secondPartCells() { return m_cells; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    static QRect twipsRect(double left, double top, double width, double height);
    void buildHeader();
    void buildTerms();
    void buildGrid();
    void buildChain();
    void buildClassBox(QLineEdit* box, bool present, QWidget* next);
    bool codeEnter();
    bool codeLeft();
    bool editorCommitted(int row, int column);
    using Step = void (*)(reportcard::MarksGrid&, const reportcard::Bands&, const reportcard::NotFound&,
                          const reportcard::Maxima&);
    void generate(Step step, QLineEdit* gradePoint, QLineEdit* rank, int totalColumn);
    // What a GENERATE TOTAL step does to the grade point and rank boxes: a button fills
    // them; SAVE keeps one the clerk typed over the card's own figure.
    enum class TermBoxes { Filled, TypedKept };
    // One GENERATE TOTAL step without its message; true when a mark found no grade.
    bool generated(Step step, QLineEdit* gradePoint, QLineEdit* rank, int totalColumn,
                   TermBoxes boxes = TermBoxes::Filled);
    // The total row's grade and rank in class of a term as the grid stands: empty where
    // the grid gives none. A rank that cannot be read is said only when `sayFailure`.
    std::pair<QString, QString> termResult(const reportcard::MarksGrid& grid, int totalColumn, bool withRank,
                                           bool sayFailure);
    // Every term's totals and grades worked out from the marks, as the three GENERATE
    // TOTAL buttons do, with one message for marks no band grades.
    void generateAll(TermBoxes boxes);
    // The printed card: what PRINT prints, taken at a load or a save.
    void keepPrinted(const reportcard::CardHeader& h);
    // The refusal of marks typed into a marks column above its exam's maximum; empty
    // when they are within it or the exam gives none.
    QString aboveMaximum(int row, int column, const QString& text);
    const reportcard::Bands& bands();
    reportcard::CardHeader header() const;
    void showHeader(const reportcard::CardHeader& h);
    QList<QLineEdit*> termBoxes() const;
    reportcard::TermTexts termTexts() const;
    // The term figures' check at a box's Enter: its refusal shown, the keyboard kept.
    bool termsPass(QLineEdit* box);
    void clearTerms();
    void showStoredCard(const reportcard::StoredCard& stored);
    // A card that could not be read: the screen says why and shows no card in its place,
    // unless it holds unsaved changes, which stay under their own number.
    void showUnread(const QString& adno, const QString& reason);
    // Whether the card on the screen may make way for the admission number's card: true
    // when it holds nothing unsaved or the user agrees to drop it.
    bool mayReplaceWith(const QString& adno);
    // What a SAVE would store, but the admission number: the screen holds unsaved
    // changes while it differs from what it was at the last load, save or opening.
    QStringList savedTexts() const;
    void markClean();

    FieldChain* m_chain = nullptr;
    FieldChain* m_termChain = nullptr;
    // The band list of the last load; none once the screen's connection would have closed
    // it (after a save or a confirmed class): grading then reads the bands afresh.
    std::optional<reportcard::Bands> m_bands;
    // The admission number of the card on the screen, once loaded; a loss of focus with
    // that number does not load it again over the marks typed since, and a declined load
    // puts it back in the box.
    billload::ShownDocument m_shown;
    QStringList m_clean;
    // The admission number whose stored card could not be read; SAVE refuses to replace
    // it until a load succeeds.
    QString m_unreadCard;
    // The admission number of the student last loaded, whose co-scholastic cells these are.
    QString m_cardAdmNo;
    reportcard::CoScholCells m_cells;
    // The most marks of each exam column and the exams' names, as the screen opened.
    reportcard::Maxima m_maxima{};
    std::array<QString, reportcard::GridColumns> m_examNames;
    // The grid's headings as DEPT. MASTER gives them (row 0 of the grid's value); the
    // column headings also name the term totals it gives no exam for.
    std::array<QString, reportcard::GridColumns> m_headings;
    // The subjects and exams as the screen opened.
    ReadGuard m_gridRead = ReadGuard::of(QStringLiteral("THE SUBJECTS AND EXAMS"));
    // The grade bands of the last grading.
    ReadGuard m_bandsRead = ReadGuard::of(QStringLiteral("THE GRADE BANDS"));
};
