// The report card's rows: the check before a save, the save and the read back.
#include "cardfixture.h"
#include "db/seed.h"
#include "db/upgrade.h"
#include "reportcard/card_store.h"

using namespace reportcard;

// Saves report cards to a test database, reads them back, and runs the checks and database
// upgrades they depend on. The fixture's card() builds a complete card that passes every check,
// and a test then spoils one part of it to see that part refused. Its save() commits only what
// saveCard accepts, so a test can compare the tables after a refusal with what the last good save
// left. The checks need no database, while the upgrade tests set the stored version back and run
// the upgrade again.
class CardStore : public CardFixture
{
protected:
    // Only the first subject gets a mark, so the TOTAL row must hold that same figure. The
    // subjects are read from the database at each call; a failed read gives an empty list and so a
    // grid without a TOTAL row.
    CardToSave card(const QString& adno, const QString& english)
    {
        CardToSave c;
        c.header = {adno, "02/06/2025", "IV", " ", " ", "35", " ", "V", "A", rollTyped("12"), "O'Neil", "RAM", "SITA"};
        c.terms = {"210", "200", "", "", "", "", "", ""};
        c.grid = MarksGrid::laidOut(readSubjects(env.db()).valueOr({}), {"HALF YEARLY", "ANNUAL"});
        c.grid.setText(1, 1, english);
        c.grid.setText(1, 2, "B1");
        c.grid.setText(totalRow(c.grid), 1, english); // the TOTAL row adds the subjects up
        c.cells.insert("W1_G1", "A");
        c.cells.insert("W3_D2", "Keen");
        return c;
    }

    // Subject rows count from 1, with the name in column 0. The match is exact, and -1 means that
    // the grid has no such row.
    static int totalRow(const MarksGrid& grid)
    {
        for (int r = 1; r <= grid.subjectRows(); ++r)
            if (grid.text(r, 0) == TotalSubject)
                return r;
        return -1;
    }
    // A refusal returns before the commit and hands back its own status; otherwise the result is
    // that of the commit, so a failure there reaches the test too.
    Status save(const CardToSave& c)
    {
        db::Tx tx(env.db());
        Status s = saveCard(tx, c);
        return s.ok() ? tx.commit() : s;
    }
};

TEST_F(CardStore, ASaveWritesOneRowPerSubjectAndTheCellsAndASecondSaveReplacesThem)
{
    ASSERT_TRUE(save(card("A1", "45")).ok());
    ASSERT_TRUE(save(card("A1", "78")).ok());
    const QList<QStringList> rows =
        tableRows(env.db(), "RESULT",
                  {"ADNO", "dta", "roll", "clp", "section", "name", "fname", "mname", "SL", "EXAM1", "GRADE1", "EXAM2",
                   "cla", "altadm", "adty", "bdt", "sex", "hwk", "hatn", "hg1", "ar1"});
    // The total row is a subject row of the card like any other.
    ASSERT_EQ(rows.size(), 6);
    // The mark stands in the first subject and again in the sixth row, TOTAL, while the grade
    // stands only in the first. Texts left empty on the card come back as one space, as hg1 and
    // EXAM2 show.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rows[i], (QStringList{"A1", "2025-06-02", "12", "V", "A", "O'Neil", "RAM", "SITA", QString::number(i + 1),
                                        i == 0 || i == 5 ? "78" : " ", i == 0 ? "B1" : " ", " ", "IV", " ", " ", "35", " ",
                                        "210", "200", " ", " "}))
            << i;
    // One row after two saves: the cells are replaced as well. W1_D1 was never filled and reads as
    // empty, unlike the blanks of RESULT.
    EXPECT_EQ(tableRows(env.db(), "RESULTA", {"ADNO", "W1_G1", "W3_D2", "W1_D1"}),
              (QList<QStringList>{{"A1", "A", "Keen", ""}}));
}

TEST_F(CardStore, ARefusedOrFailingSaveKeepsTheStoredCard)
{
    ASSERT_TRUE(save(card("A1", "45")).ok());
    CardToSave badRoll = card("A1", "78");
    badRoll.header.roll = rollTyped("12A");
    EXPECT_EQ(save(badRoll).error(), "ROLL \"12A\" IS NOT A NUMBER");
    // The store judges the roll it is handed, whoever hands it: none, below 1, or one
    // its single-precision column would store as another number.
    for (const auto& [roll, refusal] : {std::pair{cellreader::Taken<qint64>{}, RollMissing},
                                        {cellreader::Taken<qint64>::of(-3), RollMissing},
                                        {cellreader::Taken<qint64>::of(16777217),
                                         QStringLiteral("ROLL \"16777217\" IS NOT A ROLL NUMBER THIS PROGRAM CAN HOLD")}}) {
        // 16777217 is 2^24 + 1, the first whole number single precision cannot hold: it would be
        // stored as 16777216, another pupil's roll perhaps.
        CardToSave handed = card("A1", "78");
        handed.header.roll = roll;
        EXPECT_EQ(save(handed).error(), refusal);
    }
    CardToSave badDate = card("A1", "78");
    // The text has the right form, but February has no 31st day.
    badDate.header.admissionDate = "31/02/2025";
    EXPECT_FALSE(save(badDate).ok());
    // A TOTAL row that is not the subjects' sum is refused by the store itself.
    CardToSave stale = card("A1", "78");
    // The first subject holds 78 and the others nothing, so the sum is 78 against the 45 put here.
    stale.grid.setText(totalRow(stale.grid), 1, "45");
    EXPECT_EQ(save(stale).error(), "THE TOTAL ROW UNDER HALF YEARLY HOLDS \"45\", NOT THE SUBJECTS' 78: NOTHING WAS SAVED");
    // So is an attendance above the term's working days.
    CardToSave absent = card("A1", "78");
    absent.terms = {"120", "130", " ", " ", " ", " ", " ", " "};
    EXPECT_EQ(save(absent).error(), "ATTENDANCE OF 130 DAYS IS MORE THAN THE 120 TOTAL WORKING DAYS OF THE HALF YEARLY EXAM");
    // The cells' table refuses the row: the marks written before it go back too.
    env.exec("DROP TABLE RESULTA");
    // With ADNO as its only column the table has no place for W1_G1, so the save fails after the
    // marks are written.
    env.exec("CREATE TABLE RESULTA (ADNO TEXT)");
    EXPECT_FALSE(save(card("A1", "78")).ok());
    // The mark is still that of the first save, so none of the refused cards above left a trace,
    // and neither did the one that failed halfway.
    EXPECT_EQ(env.scalar("SELECT EXAM1 FROM RESULT WHERE SL = 1").toString(), "45");
    EXPECT_EQ(env.count("RESULT"), 6);
}

TEST_F(CardStore, TheStoredCardComesBackInSlOrderWithItsTermsAndCells)
{
    // Twelve rows are enough to tell number order from text order, which would put 10, 11 and 12
    // before 2. This grid has no TOTAL row, and the save accepts that.
    CardToSave c = card("A1", "45");
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString("S%1").arg(i);
    c.grid = MarksGrid::laidOut(twelve, {"HALF YEARLY"});
    for (int r = 1; r <= 12; ++r)
        c.grid.setText(r, 1, QString::number(r));
    ASSERT_TRUE(save(c).ok());
    // Saved as "A1" and asked for as "a1": the letter case of the number does not matter.
    const auto read = readCard(env.db(), "a1");
    ASSERT_TRUE(read) << read.error().toStdString();
    const StoredCard& stored = *read;
    ASSERT_EQ(stored.rows.size(), 12);
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(stored.rows[r - 1][0].toString(), QString::number(r));
    EXPECT_EQ(stored.terms[0].toString(), "210");
    EXPECT_EQ(stored.terms[2].toString(), " ");
    ASSERT_TRUE(stored.cells.has_value());
    EXPECT_EQ(stored.cells->value("W1_G1"), "A");
    // An admission number without a card is a successful read with no cells, not an error.
    EXPECT_FALSE(readCard(env.db(), "B9")->cells.has_value());
}

TEST_F(CardStore, TheStudentIsTheWorkingYearsAdmissionFoundInAnyLetterCase)
{
    admit("Ad7", "ASHA");
    const auto found = findStudent(env.db(), 4, "AD7");
    // Two layers: the outer one tells whether the query worked, the inner one whether a student
    // was found.
    ASSERT_TRUE(found && found->has_value());
    const auto& s = *found;
    EXPECT_EQ(s->admissionNo, "Ad7");
    EXPECT_EQ(s->admissionDate, "02/06/2025");
    EXPECT_EQ(s->roll, "12");
    EXPECT_EQ(s->presentClass, "V");
    EXPECT_EQ(s->birthDate, "35");
    EXPECT_FALSE(findStudent(env.db(), 4, "AD8")->has_value());
}

TEST(CardChecks, EmptyBoxesGiveTheSixMessagesInOrderAndFillTheOptionalOnes)
{
    CardHeader h;
    // The check also writes to the header it is given, putting one space in each empty optional
    // field, so the fields are looked at after the call. It gathers every failure instead of
    // stopping at the first.
    const QList<FieldFailure> f = CHECK_FIELDS(h);
    QStringList messages, boxes;
    for (const FieldFailure& x : f) {
        messages << x.message;
        boxes << x.box;
    }
    EXPECT_EQ(messages, (QStringList{"Admission No is Blank", "Admission Date is blank ", "PRESENT CLASS IS BLANK",
                                     "SECTION IS BLANK", "ROLL NO IS BLANK", "STUDENT NAME IS BLANK"}));
    EXPECT_EQ(boxes, (QStringList{"TXTCODE", "TXTDTA", "txtclp", "TXTSECTION", "TXTROLL", "txtname"}));
    for (const QString* o : {&h.admittedClass, &h.altAdmissionNo, &h.admissionType, &h.birthDate, &h.sex,
                             &h.fatherName, &h.motherName})
        EXPECT_EQ(*o, " ");

    const struct
    {
        const char* roll;
        bool passes;
    } rolls[] = {{"0", false}, {"-3", false}, {"abc", false}, {"12A", false}, {"7", true}};
    for (const auto& r : rolls) {
        CardHeader filled{"A1", "02/06/2025", "", "", "", "", "", "V", "A", rollTyped(r.roll), "O'Neil", "  ", ""};
        EXPECT_EQ(CHECK_FIELDS(filled).isEmpty(), r.passes) << r.roll;
        EXPECT_EQ(filled.name, "O'Neil"); // never doubled
        EXPECT_EQ(filled.fatherName, "  "); // blanks are not empty
    }
}

// The subject list ends in the total row GENERATE TOTAL fills: a list without one gets
// it after its last subject, once, and a list of a school's own keeps its subjects.
TEST(CardUpgrade, AnOlderDatabaseGetsTheSubjectsOfTheBandsAndOneTotalRowOnce)
{
    TestEnv env;
    const QStringList seeded{"ENGLISH", "HINDI", "MATHEMATICS", "SCIENCE", "SOCIAL SCIENCE", "TOTAL"};
    EXPECT_EQ(readSubjects(env.db()).valueOr({}), seeded) << "a new database";
    env.exec("DELETE FROM SUBM");
    // Setting the version back makes the upgrade repeat its later steps, here on an empty subject
    // list.
    env.exec("PRAGMA user_version = 5");
    ASSERT_TRUE(upgrade::run(env.db()).ok());
    EXPECT_EQ(readSubjects(env.db()).valueOr({}), seeded);

    env.exec("DELETE FROM SUBM WHERE SU_NO > 1");
    // "Total" differs in case from the total row, so it counts as a school's own subject and
    // stays. The new row takes the next number, 7 + 1 = 8.
    env.exec("INSERT INTO SUBM (SU_NO, SU_NAME) VALUES (7, 'Total')");
    env.exec("PRAGMA user_version = 13");
    ASSERT_TRUE(upgrade::run(env.db()).ok());
    EXPECT_EQ(readSubjects(env.db()).valueOr({}), (QStringList{"ENGLISH", "Total", "TOTAL"}));
    // The binary comparison keeps "Total", number 7, from matching.
    EXPECT_EQ(env.scalar("SELECT SU_NO FROM SUBM WHERE SU_NAME = 'TOTAL' COLLATE BINARY").toInt(), 8);
    env.exec("PRAGMA user_version = 13");
    ASSERT_TRUE(upgrade::run(env.db()).ok());
    EXPECT_EQ(readSubjects(env.db()).valueOr({}).size(), 3) << "never twice";
}

TEST(CardUpgrade, AnOlderDatabaseGetsTheGeneralGradeScaleOnceAndTheEsiNumberColumn)
{
    TestEnv env;
    const auto general = [&] { return env.scalar("SELECT COUNT(*) FROM FRMU WHERE SUBJECT = '*' AND EXAM = '*'").toInt(); };
    EXPECT_EQ(general(), 8) << "a new database has the scale";
    env.exec("DELETE FROM FRMU WHERE SUBJECT = '*'");
    env.exec("ALTER TABLE EMPMAST DROP COLUMN ESI_NO");
    env.exec("PRAGMA user_version = 6");
    ASSERT_TRUE(upgrade::run(env.db()).ok());
    EXPECT_EQ(general(), 8);
    env.exec("UPDATE EMPMAST SET ESI_NO = '1001'"); // the column is back
    // This time the scale and the column are both present when the step runs, and it must still
    // succeed.
    env.exec("PRAGMA user_version = 6");
    ASSERT_TRUE(upgrade::run(env.db()).ok());
    EXPECT_EQ(general(), 8) << "never twice";
}

// The term figures' one check: working days and attendance read as whole days, the
// attendance at most the working days of its own term; an empty box passes.
TEST(CardChecks, AttendanceIsAtMostTheTermsWorkingDays)
{
    // The eight texts are two terms of four, each opening with working days and attendance.
    // Attendance without working days passes, as 130 does in the second case. In the last case
    // "12x" is reported once and not compared with 130.
    const struct
    {
        TermTexts terms;
        QStringList failures; // box: message
    } cases[] = {
        {{"120", "120", "A", "1st", "100", "", "", ""}, {}},
        {{"", "130", "", "", " ", " ", "", ""}, {}},
        {{"120", "130", "", "", "100", "90", "", ""},
         {"txthatn: ATTENDANCE OF 130 DAYS IS MORE THAN THE 120 TOTAL WORKING DAYS OF THE HALF YEARLY EXAM"}},
        {{"120", "90", "", "", "100", "101", "", ""},
         {"txtaatn: ATTENDANCE OF 101 DAYS IS MORE THAN THE 100 TOTAL WORKING DAYS OF THE ANNUAL EXAM"}},
        {{"12x", "130", "", "", "", "2.5", "", ""},
         {"txthwk: TOTAL WORKING DAYS \"12x\" IS NOT A NUMBER", "txtaatn: ATTENDANCE \"2.5\" IS NOT A WHOLE NUMBER"}},
    };
    for (const auto& c : cases) {
        QStringList got;
        for (const FieldFailure& f : termFailures(c.terms))
            got << f.box + ": " + f.message;
        EXPECT_EQ(got, c.failures) << c.terms[0].toStdString() << "/" << c.terms[1].toStdString();
    }
}
