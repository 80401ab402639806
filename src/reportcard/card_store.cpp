/*
 * Reads subjects, exams and students, and keeps a report card in two tables: RESULT, with one row
 * per subject that repeats the particulars and term figures, and RESULTA, with one row of
 * co-scholastic cells. saveCard judges the card first, then replaces the student's rows in both
 * tables and has the ranks of the class worked out again, all in the transaction it is handed.
 * readCard brings the same values back by column position, so its column list and its indexes must
 * change together. A failing database call ends the work and its status is passed up.
 */
#include "reportcard/card_store.h"
#include "reportcard/term_totals.h"

#include "core/numtext.h"
#include "db/sql.h"

#include <QSqlRecord>

namespace reportcard {

namespace {

// Spells a value by its database type. A double is narrowed to single precision first, so a figure
// reads the same whether it arrives as float or double. A null number would be read as 0 here, so
// callers test for null where nothing and 0 differ.
QString textOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return numtext::boxText(v.toDate());
    if (v.metaType().id() == QMetaType::Float || v.metaType().id() == QMetaType::Double)
        return numtext::singleText(v.toFloat());
    return v.toString();
}

} // namespace

Result<QStringList> readSubjects(QSqlDatabase db)
{
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("SUBM")),
                                 {{QStringLiteral("SU_NAME")}, {}, {QStringLiteral("SU_NO")}});
    if (!rows)
        return rows.status();
    return db::firstColumnTexts(*rows);
}

Result<QList<Exam>> readExams(QSqlDatabase db)
{
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("WTM")),
                                 {{QStringLiteral("WT_NAME"), QStringLiteral("DMARKS")}, {}, {QStringLiteral("WT_NO")}});
    if (!rows)
        return rows.status();
    QList<Exam> out;
    for (const QSqlRecord& r : *rows)
        out << Exam{r.value(0).toString(), r.value(1).isNull() ? QString() : textOf(r.value(1))};
    return out;
}

// Has three outcomes: a failed status when the query fails, success holding nothing when no
// student has this number, and success holding the student.
Result<std::optional<Student>> findStudent(QSqlDatabase db, int yearCode, const QString& adno)
{
    const auto row = db::selectFirst(
        db, db::TableRef::year(yearCode, QStringLiteral("AGEN")),
        {{QStringLiteral("ADNO"), QStringLiteral("ADATE"), QStringLiteral("ROLL"), QStringLiteral("CLASS"),
          QStringLiteral("SECTION"), QStringLiteral("NAME"), QStringLiteral("FNAME"), QStringLiteral("MNAME"),
          QStringLiteral("DBIRTH")},
         {db::eq(QStringLiteral("ADNO"), adno)}});
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<Student>();
    const QSqlRecord& r = **row;
    // A stored date is respelled as the boxes show dates; a text that cannot be read as a date is
    // kept as stored, so nothing is lost from view.
    const QDate admitted = r.value(1).isNull() ? QDate() : numtext::fromAnyText(r.value(1).toString());
    const Student s{textOf(r.value(0)), admitted.isValid() ? numtext::boxText(admitted) : r.value(1).toString(),
                    r.value(2).isNull() ? QString() : textOf(QVariant(r.value(2).toFloat())),
                    textOf(r.value(3)), textOf(r.value(4)), textOf(r.value(5)), textOf(r.value(6)),
                    textOf(r.value(7)), textOf(r.value(8))};
    return std::optional<Student>(s);
}

Result<StoredCard> readCard(QSqlDatabase db, const QString& adno)
{
    StoredCard card;
    QStringList columns;
    // The select list has three stretches read back by index: 18 marks and grades, the 8 term
    // columns, then the 13 particulars. Marks and grades alternate as in the grid, so EXAM1 is at
    // 0 and GRADE1 at 1.
    for (int k = 1; k <= 9; ++k)
        columns << QStringLiteral("EXAM%1").arg(k) << QStringLiteral("GRADE%1").arg(k);
    columns += termColumns();
    // Taken before the particulars are appended, so it is the index of the first of them: 18 + 8 =
    // 26.
    const int particulars = int(columns.size());
    columns += QStringList{"ADNO", "dta", "roll", "clp", "section", "name", "fname", "mname",
                           "cla", "altadm", "adty", "bdt", "sex"};
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("RESULT")),
                                 {columns, {db::eq(QStringLiteral("ADNO"), adno)}, {QStringLiteral("SL")}});
    if (!rows)
        return rows.status();
    for (const QSqlRecord& r : *rows) {
        std::array<QVariant, CardColumns> cells;
        for (int c = 0; c < CardColumns; ++c)
            cells[size_t(c)] = r.value(c);
        card.rows << cells;
    }
    if (!rows->isEmpty()) {
        // The particulars and term figures are the same on each row of a card, as resultRow writes
        // them, so the first row is enough. A student without rows keeps the header and terms of a
        // fresh StoredCard.
        const QSqlRecord& first = rows->first();
        for (int t = 0; t < 8; ++t)
            card.terms[size_t(t)] = first.value(CardColumns + t);
        // The particulars as the save stored them; a blank kept for an empty box shows empty.
        const auto text = [&](int i) {
            const QVariant v = first.value(particulars + i);
            const QString t = v.isNull() ? QString() : textOf(v);
            return t.trimmed().isEmpty() ? QString() : t;
        };
        CardHeader h;
        h.admissionNo = text(0);
        const QDate admitted = numtext::fromAnyText(text(1));
        h.admissionDate = admitted.isValid() ? numtext::boxText(admitted) : text(1);
        // The stored roll passes through the same reader as a typed one, so rollRefusal can judge
        // it in the same way at the next save.
        h.roll = rollTyped(text(2));
        h.presentClass = text(3);
        h.section = text(4);
        h.name = text(5);
        h.fatherName = text(6);
        h.motherName = text(7);
        h.admittedClass = text(8);
        h.altAdmissionNo = text(9);
        h.admissionType = text(10);
        h.birthDate = text(11);
        h.sex = text(12);
        card.header = h;
    }
    // Read whether or not RESULT had rows. No row here is not a failure: the card's cells are then
    // left unset.
    const auto a = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("RESULTA")),
                                   {coScholNames(), {db::eq(QStringLiteral("ADNO"), adno)}});
    if (!a)
        return a.status();
    if (*a) {
        CoScholCells cells;
        // Null columns are left out of the map, so a missing key means that nothing is held for
        // the cell.
        for (int i = 0; i < coScholNames().size(); ++i)
            if (!(*a)->value(i).isNull())
                cells.insert(coScholNames()[i], (*a)->value(i).toString());
        card.cells = cells;
    }
    return card;
}

namespace {

QString blankIfEmpty(const QString& t)
{
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// Builds one RESULT row for subject row r, with the particulars and term figures repeated on it.
// Header texts go in as they stand, their blanks being set earlier by CHECK_FIELDS; grid and term
// texts get theirs here. The column name follows from c: 1 gives EXAM1, 2 gives GRADE1, 7 gives
// EXAM4.
db::Values resultRow(const CardToSave& card, const QDate& admitted, float roll, int r)
{
    const CardHeader& h = card.header;
    db::Values v{{QStringLiteral("ADNO"), h.admissionNo},   {QStringLiteral("dta"), admitted},
                 {QStringLiteral("roll"), roll},              {QStringLiteral("clp"), h.presentClass},
                 {QStringLiteral("section"), h.section},      {QStringLiteral("name"), h.name},
                 {QStringLiteral("fname"), h.fatherName},     {QStringLiteral("mname"), h.motherName},
                 {QStringLiteral("SL"), r}};
    // The grid's columns are the exams' marks and grades in turn: EXAM1, GRADE1, EXAM2, ...
    for (int c = 1; c <= CardColumns; ++c)
        v.append({QStringLiteral("%1%2").arg(c % 2 ? QLatin1String("EXAM") : QLatin1String("GRADE")).arg((c + 1) / 2),
                  blankIfEmpty(card.grid.text(r, c))});
    v << db::Values{{QStringLiteral("cla"), h.admittedClass},
                    {QStringLiteral("altadm"), h.altAdmissionNo},
                    {QStringLiteral("adty"), h.admissionType},
                    {QStringLiteral("bdt"), h.birthDate},
                    {QStringLiteral("sex"), h.sex}};
    // Must keep the order of TermTexts. The assertion below catches a change in the count, not in
    // the order.
    static const char* const termColumns[] = {"hwk", "hatn", "hg1", "hr1", "awk", "aatn", "ag1", "ar1"};
    static_assert(std::size(termColumns) == std::tuple_size_v<TermTexts>);
    for (size_t t = 0; t < card.terms.size(); ++t)
        v.append({QLatin1String(termColumns[t]), blankIfEmpty(card.terms[t])});
    return v;
}

} // namespace

// Ranks a total against the stored cards of the class and section, in the row with the same SL.
// `column` is a grid column, and its marks field is found by halving: 7 gives EXAM4, 15 gives
// EXAM8.
Result<int> rankInClass(QSqlDatabase db, const QString& cls, const QString& section, const QString& adno, int row,
                        int column, double total)
{
    const QString exam = QStringLiteral("EXAM%1").arg((column + 1) / 2);
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("RESULT")),
                                 {{QStringLiteral("ADNO"), exam},
                                  {db::eq("SL", row), db::eq("clp", cls), db::eq("section", section)},
                                  {}});
    if (!rows)
        return rows.status();
    // The rank is one more than the number of other cards with a higher total, so equal totals
    // share a place: 480, 470, 470, 460 rank 1, 2, 2, 4. The student's own stored row is passed
    // over, because its old total may be higher than the one being ranked.
    int rank = 1;
    for (const QSqlRecord& r : *rows)
        if (r.value(0).toString().compare(adno, Qt::CaseInsensitive) != 0 && cellNumber(r.value(1).toString()) > total)
            ++rank;
    return rank;
}

namespace {

// A rank the program worked out is a whole number alone; a typed one ("1st") is any
// other text, and stays as typed.
bool workedRank(const QString& stored)
{
    const QString t = stored.trimmed();
    // A blank rank counts as worked out, so a card stored without one is given its place.
    if (t.isEmpty())
        return true;
    for (const QChar ch : t)
        if (!ch.isDigit())
            return false;
    return true;
}

// Every stored card of the class and section whose rank in a term the program worked
// out is ranked again among the class's stored cards: a card a later one passed drops a
// place. The term's total stands in row `row` (the TOTAL row's SL), marks column
// `column`; its rank in `rankColumn`.
Status rankClassAgain(db::Tx& tx, const QString& cls, const QString& section, int row, int column,
                      const QString& rankColumn)
{
    const db::TableRef result = db::TableRef::fixed(QStringLiteral("RESULT"));
    const QString exam = QStringLiteral("EXAM%1").arg((column + 1) / 2);
    const auto rows = db::select(tx.db(), result,
                                 {{QStringLiteral("ADNO"), exam, rankColumn},
                                  {db::eq("SL", row), db::eq("clp", cls), db::eq("section", section)},
                                  {}});
    if (!rows)
        return rows.status();
    struct Card
    {
        QString adno;
        double total;
        QString rank;
    };
    QList<Card> cards;
    // A card with a blank total takes no part: it is not ranked and does not push others down.
    for (const QSqlRecord& r : *rows)
        if (!r.value(1).toString().trimmed().isEmpty())
            cards << Card{r.value(0).toString(), cellNumber(r.value(1).toString()), r.value(2).toString()};
    for (const Card& c : cards) {
        // A card with a typed rank keeps it, but its total still counts against the other cards in
        // the loop below.
        if (!workedRank(c.rank))
            continue;
        int rank = 1;
        for (const Card& other : cards)
            if (other.adno.compare(c.adno, Qt::CaseInsensitive) != 0 && other.total > c.total)
                ++rank;
        // Cards whose place has not moved are not written again.
        if (c.rank.trimmed() == QString::number(rank))
            continue;
        // Matched by ADNO alone, without SL, because the rank stands on each of the card's subject
        // rows and all of them must agree.
        if (Status s = db::update(tx, result, {{rankColumn, QString::number(rank)}}, {db::eq("ADNO", c.adno)}); !s)
            return s;
    }
    return Status::success();
}

} // namespace

// All checks come before the first delete, so a refused card leaves the stored one untouched.
// After that a failure can leave the old rows deleted within the transaction; this function
// neither commits nor rolls back, which is left to the holder of tx.
Status saveCard(db::Tx& tx, const CardToSave& card)
{
    if (!tx.ok())
        return tx.status();
    const QDate admitted = numtext::fromAnyText(card.header.admissionDate.trimmed());
    if (!admitted.isValid())
        return Status::failure(QStringLiteral("the admission date %1 is not a date").arg(card.header.admissionDate));
    // The roll as its box's reader took it, judged again whoever handed the card in.
    if (const QString refusal = rollRefusal(card.header.roll); !refusal.isEmpty())
        return Status::refusal(refusal);
    // rollRefusal has turned away a roll without a value, so this one can be dereferenced for the
    // inserts below.
    const auto roll = card.header.roll.value;
    // The TOTAL row is worked out from the subjects' marks: one that is not refuses the
    // save, whatever the screen did.
    if (const std::optional<QString> stale = staleTotalRow(card.grid))
        return Status::refusal(*stale);
    // Only the first failing term figure is reported here, where the screen's check can list them
    // all.
    if (const QList<FieldFailure> terms = termFailures(card.terms); !terms.isEmpty())
        return Status::refusal(terms.first().message);
    const db::TableRef result = db::TableRef::fixed(QStringLiteral("RESULT"));
    const db::TableRef cellsTable = db::TableRef::fixed(QStringLiteral("RESULTA"));
    const db::Where ofStudent{db::eq(QStringLiteral("ADNO"), card.header.admissionNo)};
    // The old rows go first, so a card saved with fewer subjects leaves no surplus rows behind.
    // From here on each step runs only while `s` is good, and the first failure is what the caller
    // gets.
    Status s = db::remove(tx, result, ofStudent);
    if (s.ok())
        s = db::remove(tx, cellsTable, ofStudent);
    const int n = card.grid.subjectRows();
    for (int r = 1; s.ok() && r <= n; ++r)
        s = db::insert(tx, result, resultRow(card, admitted, float(*roll), r));
    if (s.ok()) {
        db::Values cells{{QStringLiteral("ADNO"), card.header.admissionNo}};
        // Goes by the list of names and not by the card's map, so all sixty columns get a value
        // and a key that is no column name is ignored.
        for (const QString& name : coScholNames())
            cells.append({name, card.cells.value(name, QString(""))});
        s = db::insert(tx, cellsTable, cells);
    }
    // The class's worked-out ranks follow this card's totals.
    const QString cls = card.header.presentClass.trimmed();
    // Must follow the inserts, since the ranking reads the totals back from RESULT. The trimmed
    // class only decides whether there is a class to rank; the untrimmed text is passed on because
    // that is what the rows were stored with.
    for (int r = 1; s.ok() && !cls.isEmpty() && r <= n; ++r) {
        if (card.grid.text(r, 0) != TotalSubject)
            continue;
        // Grid column 7 is EXAM4, whose total is ranked in hr1; column 15 below is EXAM8, ranked
        // in ar1. This card's own rank is set again too, unless it was typed as other text such as
        // "1st".
        s = rankClassAgain(tx, card.header.presentClass, card.header.section, r, 7, QStringLiteral("hr1"));
        if (s.ok())
            s = rankClassAgain(tx, card.header.presentClass, card.header.section, r, 15, QStringLiteral("ar1"));
        // The first TOTAL row settles the ranks; later rows are not looked at.
        break;
    }
    return s;
}

} // namespace reportcard
