#pragma once

// A first start stocked as a clerk's year stands after some days of work: the masters
// every screen picks from (doctors, charges, wards and classes, parties, items with a
// second unit, accounts, employees) and one stored document of every kind, dated an
// earlier day, so that a screen finds an entry in every list and a reloaded document
// is one of an earlier day. Made once for the test program and copied in for each test.
#include "program.h"

#include <QDate>
#include <QString>
#include <vector>

class FRMMM;
class Form;
class QPushButton;
class QWidget;

// The button of that caption in sight and enabled under `f`, or none.
QPushButton* buttonOf(QWidget* f, const char* caption);

// The salary entry's month: this year and month typed from the focus the form gives,
// Yes to editing the month stored.
void thisMonth(Program& p, Form*);

// The states a document is stocked in beside its kind's first: on credit, paid by bank
// (with its cheque boxes), with several lines.
enum class StockedState { AsFirst, OnCredit, ByBank, SeveralLines };

// A stocked document beyond each kind's first: its kind, number and state, the form that
// loads it, and a short word for the state.
struct StockedDocument
{
    const char* kind;
    const char* number;
    StockedState state;
    const char* form;
    const char* word;
};
const std::vector<StockedDocument>& stockedStates();

// One more document of a stocked kind, named as the fixture names it ("the OPD bill",
// "the counter bill"), stored through its store as the fixture stores its first, under
// `number` and dated the stocked documents' earlier day; a refusal fails the test.
void storeAnother(const char* kind, qint64 number, StockedState state = StockedState::AsFirst);

// The program on the stocked first start, signed in (as ADMIN unless told; with the
// installation's service code set first where told): the stocked files of an earlier
// test of this program copied in, else the masters and documents made now, as ADMIN,
// and the files kept for the next test. The documents are dated a week before today
// (the working year's first day at the latest), or today where told.
class Stocked
{
public:
    enum class Dated { Today, Earlier };
    explicit Stocked(const QString& user = QStringLiteral("ADMIN"), Dated dated = Dated::Earlier, bool serviceCode = false);

    // The earlier day the documents of Dated::Earlier are dated.
    static QDate earlierDay();

    Program p{{}, Program::FirstStart::Kept};
    FRMMM* mm = nullptr;

private:
    // The report card of admission 1, by keys: its admission number, Enter down the
    // particulars to the first marks, 78 there, SAVE.
    void typeReportCard();
    // SAVE clicked on the form, which says `said`, then the form closed.
    void saveAndClose(Form* f, const QString& said);
    // This month's salary of two employees, by keys.
    void typeSalaryMonth();
};
