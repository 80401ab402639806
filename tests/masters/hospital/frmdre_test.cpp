// The doctor master, driven by keys: doctors typed into the grid, saved, shown again in
// name order; a refused save leaves DNMK as it was; QUIT asks before it drops changes.
#include "moneyshown.h"
#include "common/grid/entrygrid.h"
#include "masters/hospital/frmdre.h"
#include "masters/mastersforms.h"
#include "../mastersenv.h"
#include "wholetexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using Cell = QPair<int, int>;

class DoctorMaster : public ::testing::Test
{
protected:
    void SetUp() override { registerMastersForms(); }

    void addDoctor(const QString& sn, const QString& name, double charge)
    {
        EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                           {name, sn, "", "", "", "10:00:00", charge, 1, "VISIT CHARGE"}));
    }
    // Every row of DNMK in the order written, every column.
    QList<QVariantList> table() const
    {
        QSqlQuery q(env.db());
        QList<QVariantList> out;
        if (!q.exec("SELECT * FROM DNMK ORDER BY rowid"))
            ADD_FAILURE() << q.lastError().text().toStdString();
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            out << row;
        }
        return out;
    }
    static QVariantList doctor(const QString& name, const QString& sn, const QVariant& time, double charge)
    {
        return {name, sn, "", "", "", time, charge, 1.0, "VISIT CHARGE"};
    }
    static Cell cursor(FRMDRE* f) { return {f->MF3->currentRow(), f->MF3->currentColumn()}; }
    // Types a cell's text as a user does and presses Enter in the editor.
    static void typeCell(FRMDRE* f, const QString& text)
    {
        QTest::keyClicks(f->MF3, text.left(1));
        QTest::keyClicks(f->TEXT2, text.mid(1));
        QTest::keyClick(f->TEXT2, Qt::Key_Return);
    }
    static void typeLine(FRMDRE* f, const QString& sn, const QString& name, const QString& charge)
    {
        for (const QString& text : {sn, name, charge})
            if (text.isEmpty())
                QTest::keyClick(f->MF3, Qt::Key_Return);
            else
                typeCell(f, text);
    }
    bool open() const
    {
        settle();
        return forms().isLoaded("FRMDRE");
    }
    YearEnv env;
};

TEST_F(DoctorMaster, RowsTypedAndSavedComeBackInNameOrderAndAreWrittenWhole)
{
    addDoctor("DR.", "ZED", 500);
    addDoctor("DR.", "ABEL", 300);
    auto* f = showActive<FRMDRE>();
    EXPECT_EQ(f->windowTitle(), "DOCTOR DETAILS MODIFY");
    EXPECT_EQ(f->MF3->rowCount(), 500);
    EXPECT_EQ(f->MF3->horizontalHeaderItem(1)->text(), "DOCTOR NAME");
    EXPECT_EQ(f->MF3->horizontalHeaderItem(2)->text(), "VISIT CHARGE");
    EXPECT_EQ(cutTexts(f), QStringList()) << "every heading shows whole";
    EXPECT_EQ(f->MF3->rows(), (EntryGrid::Rows{{"DR.", "ABEL", "300.00"}, {"DR.", "ZED", "500.00"}}));
    ASSERT_TRUE(f->MF3->hasFocus());
    EXPECT_EQ(cursor(f), Cell(0, 0)) << "the first focus lands on the first doctor's SN";

    // F9 on ZED deletes the line, its charge too; the row goes on SAVE.
    QTest::keyClick(f->MF3, Qt::Key_Right);
    QTest::keyClick(f->MF3, Qt::Key_Down);
    QTest::keyClick(f->MF3, Qt::Key_F9);
    EXPECT_EQ(f->MF3->rows(), (EntryGrid::Rows{{"DR.", "ABEL", "300.00"}}));
    EXPECT_EQ(cursor(f), Cell(1, 1));

    // New lines below: Enter on the charge goes on to the next line's SN.
    QTest::keyClick(f->MF3, Qt::Key_Down);
    QTest::keyClick(f->MF3, Qt::Key_Left);
    EXPECT_EQ(cursor(f), Cell(2, 0));
    typeLine(f, "DR.", "O'BRIEN", "250");
    EXPECT_EQ(cursor(f), Cell(3, 0));
    typeLine(f, "DR.", "CARL", "");     // no charge: 0
    typeLine(f, "", "NO SN", "100");    // no SN: refused by name
    typeLine(f, " ", "BLANK SN", "10"); // an SN of one blank: refused by name
    typeLine(f, "DR.", "ABEL", "1,500"); // a second ABEL is saved too
    // A letter on a filled cell continues its text.
    clickCell(f->MF3, 2, 1);
    QTest::keyClicks(f->MF3, "S");
    EXPECT_EQ(f->TEXT2->text(), "O'BRIENS");
    EXPECT_EQ(f->TEXT2->cursorPosition(), 8);
    QTest::keyClick(f->TEXT2, Qt::Key_Backspace);
    QTest::keyClick(f->TEXT2, Qt::Key_Return);
    // Backspace on the grid takes the cell's last character off in the editor; its
    // control character never joins the name unseen. Enter on the grid then drops the edit.
    clickCell(f->MF3, 3, 1);
    QTest::keyClick(f->MF3, Qt::Key_Backspace);
    EXPECT_EQ(f->TEXT2->text(), "CAR");
    clickCell(f->MF3, 3, 1);
    QTest::keyClick(f->MF3, Qt::Key_Return);
    EXPECT_FALSE(f->TEXT2->isVisible());

    // SAVE refuses each doctor without an SN by name, the cursor on his SN and nothing
    // written, until F9 deletes the line.
    for (const auto& [name, line] : {std::pair{"NO SN", 4}, std::pair{"BLANK SN", 5}}) {
        SCOPED_TRACE(name);
        env.msgs.clear();
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_TRUE(open());
        ASSERT_EQ(env.msgs.texts().size(), 1);
        EXPECT_TRUE(env.msgs.last().startsWith(QStringLiteral("DOCTOR %1 HAS NO SN: NOTHING WAS SAVED").arg(name)))
            << env.msgs.last().toStdString();
        EXPECT_TRUE(f->MF3->hasFocus());
        EXPECT_EQ(cursor(f), Cell(line, 0));
        EXPECT_EQ(table().size(), 2);
        QTest::keyClick(f->MF3, Qt::Key_F9);
    }
    // Then it saves, says how many doctors it wrote and closes.
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_FALSE(open());
    EXPECT_EQ(env.msgs.texts(), QStringList{"DOCTORS SAVED: 4"});

    const QList<QVariantList> rows = table();
    ASSERT_EQ(rows.size(), 4);
    const QVariant time = rows[0][5];
    EXPECT_FALSE(time.toString().isEmpty());
    EXPECT_NE(time.toString(), "10:00:00");
    EXPECT_EQ(rows, (QList<QVariantList>{doctor("ABEL", "DR.", time, 300), doctor("O'BRIEN", "DR.", time, 250),
                                         doctor("CARL", "DR.", time, 0), doctor("ABEL", "DR.", time, 1500)}));

    // Shown again, in name order.
    f = showActive<FRMDRE>();
    EXPECT_EQ(f->MF3->rows(), (EntryGrid::Rows{{"DR.", "ABEL", "300.00"},
                                               {"DR.", "ABEL", "1,500.00"},
                                               {"DR.", "CARL", "0.00"},
                                               {"DR.", "O'BRIEN", "250.00"}}));
}

// The visit charge is money: a stored charge shows with its paise in the one money text,
// an unchanged save writes it back as it was, and a typed charge of eight or more digits
// is kept whole.
TEST_F(DoctorMaster, ChargesKeepEveryDigitThroughTheGridAndTheSave)
{
    addDoctor("DR.", "ABEL", 123456.78);
    auto* f = showActive<FRMDRE>();
    EXPECT_EQ(f->MF3->rows(), (EntryGrid::Rows{{"DR.", "ABEL", "1,23,456.78"}}));
    ASSERT_EQ(cursor(f), Cell(0, 0));
    QTest::keyClick(f->MF3, Qt::Key_Down);
    typeLine(f, "DR.", "BEN", "1234567890.12");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_FALSE(open());
    const QList<QVariantList> rows = table();
    ASSERT_EQ(rows.size(), 2);
    const QVariant time = rows[0][5];
    EXPECT_EQ(rows, (QList<QVariantList>{doctor("ABEL", "DR.", time, 123456.78), doctor("BEN", "DR.", time, 1234567890.12)}));

    f = showActive<FRMDRE>();
    EXPECT_EQ(f->MF3->rows(), (EntryGrid::Rows{{"DR.", "ABEL", "1,23,456.78"}, {"DR.", "BEN", "1,23,45,67,890.12"}}));
    // The charge column is money: every figure in it whole in its cell.
    EXPECT_EQ(moneyshown::marked(f), QStringList{"MF3:2"});
    EXPECT_EQ(moneyshown::faults(f), QStringList());
}

TEST_F(DoctorMaster, ARefusedSaveLeavesTheTableAsItWasAndKeepsTheScreen)
{
    addDoctor("DR.", "ABEL", 300);
    addDoctor("DR.", "ZED", 500);
    const QList<QVariantList> before = table();
    auto* f = showActive<FRMDRE>();

    // A charge that is not a number is refused in its cell, which stays empty, the cursor
    // on it; nothing is stored.
    clickCell(f->MF3, 2, 0);
    typeLine(f, "DR.", "NEW", "12a");
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().contains("\"12a\" IS NOT")) << env.msgs.last().toStdString();
    EXPECT_TRUE(open());
    EXPECT_EQ(cursor(f), Cell(2, 2));
    EXPECT_EQ(f->MF3->text(2, 2), "");
    EXPECT_EQ(table(), before);

    // A statement that fails half-way: the delete and the inserts before it roll back.
    env.exec("CREATE TRIGGER refuse BEFORE INSERT ON DNMK WHEN NEW.DR_NAME = 'NEW'"
             " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    clickCell(f->MF3, 2, 2);
    QTest::keyClick(f->MF3, Qt::Key_F6);
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("DOCTORS NOT SAVED: ")) << env.msgs.last().toStdString();
    EXPECT_TRUE(open());
    EXPECT_EQ(f->MF3->rows().value(2), (QStringList{"DR.", "NEW", ""}));
    EXPECT_EQ(table(), before);
}

TEST_F(DoctorMaster, QuitByFocusAsksBeforeItDropsChanges)
{
    addDoctor("DR.", "ABEL", 300);
    struct Case
    {
        const char* what;
        Qt::Key key; // on SAVE: Tab, or Q that takes the focus to QUIT
        bool change;
        std::optional<MessageBox::Answer> answer;
        bool stays;
        QStringList names;
    };
    const Case cases[] = {
        {"unchanged: closes at once", Qt::Key_Q, false, std::nullopt, false, {"ABEL"}},
        {"Cancel stays", Qt::Key_Tab, true, MessageBox::Cancel, true, {"ABEL"}},
        {"No drops the change", Qt::Key_Q, true, MessageBox::No, false, {"ABEL"}},
        {"Yes saves", Qt::Key_Tab, true, MessageBox::Yes, false, {"ABEL", "BEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.msgs.clear();
        auto* f = showActive<FRMDRE>();
        if (c.change) {
            clickCell(f->MF3, 1, 0);
            typeLine(f, "DR.", "BEN", "50");
        }
        if (c.answer)
            env.answer(*c.answer);
        // Tab from the grid to SAVE, and on: QUIT acts when it takes the focus.
        QTest::keyClick(f->MF3, Qt::Key_Tab);
        ASSERT_TRUE(f->Command1->hasFocus());
        QTest::keyClick(f->Command1, c.key);
        const QStringList said = !c.change                       ? QStringList{}
                                 : c.answer == MessageBox::Yes ? QStringList{"SAVE CHANGES?", "DOCTORS SAVED: 2"}
                                                               : QStringList{"SAVE CHANGES?"};
        EXPECT_EQ(env.msgs.texts(), said);
        EXPECT_EQ(open(), c.stays);
        if (c.stays) {
            EXPECT_TRUE(f->MF3->hasFocus());
            f->Unload();
            settle();
        }
        QStringList names;
        for (const QVariantList& row : table())
            names << row[0].toString();
        EXPECT_EQ(names, c.names);
    }
}

// F10 quits the window, as the screen says, from the grid: at once when nothing changed,
// after the question over a change (No drops it).
TEST_F(DoctorMaster, F10QuitsTheWindowAskingFirstOverAChange)
{
    addDoctor("DR.", "ABEL", 300);
    auto* f = showActive<FRMDRE>();
    QTest::keyClick(f->MF3, Qt::Key_F10);
    EXPECT_FALSE(open());
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    f = showActive<FRMDRE>();
    clickCell(f->MF3, 1, 0);
    typeLine(f, "DR.", "BEN", "50");
    env.answer(MessageBox::No);
    QTest::keyClick(f->MF3, Qt::Key_F10);
    EXPECT_EQ(env.msgs.texts(), QStringList{"SAVE CHANGES?"});
    EXPECT_FALSE(open());
    EXPECT_EQ(table().size(), 1);
}

TEST_F(DoctorMaster, TheGridGrowsSoNoDoctorIsDroppedPastFiveHundred)
{
    for (int i = 1; i <= 501; ++i)
        addDoctor("DR.", QString("D%1").arg(i, 3, 10, QChar('0')), i);
    auto* f = showActive<FRMDRE>();
    EXPECT_EQ(f->MF3->rowCount(), 501);
    EXPECT_EQ(f->MF3->rows().size(), 501);

    // Enter on the charge of the last line adds a line.
    // The scroll bar brings the last lines into sight, then a click on the last charge.
    f->MF3->scrollToBottom();
    clickCell(f->MF3, 500, 2);
    QTest::keyClick(f->MF3, Qt::Key_Return);
    EXPECT_EQ(f->MF3->rowCount(), 502);
    EXPECT_EQ(cursor(f), Cell(501, 0));
    typeLine(f, "DR.", "D502", "502");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_FALSE(open());
    EXPECT_EQ(env.count("DNMK"), 502);
    EXPECT_EQ(env.scalar("SELECT SUM(CPER) FROM DNMK").toDouble(), 502.0 * 503 / 2);
}

TEST_F(DoctorMaster, AListThatCouldNotBeReadIsNeverSavedOverTheTable)
{
    addDoctor("DR.", "ABEL", 300);
    const QList<QVariantList> before = table();
    env.exec("ALTER TABLE DNMK RENAME TO DNMK_AWAY");
    auto* f = showActive<FRMDRE>();
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("DOCTORS NOT READ: ")) << env.msgs.last().toStdString();
    EXPECT_TRUE(f->MF3->rows().isEmpty());

    // The table is back, but the screen never showed it: SAVE must not empty it.
    env.exec("ALTER TABLE DNMK_AWAY RENAME TO DNMK");
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DOCTORS NOT SAVED: THE LIST COULD NOT BE READ"});
    EXPECT_TRUE(open());
    EXPECT_EQ(table(), before);
}

} // namespace
