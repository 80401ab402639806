// The registration form driven by keys: an admission typed box by box and stored with
// the patient's account; a stored admission found, corrected and saved again; the
// refusals; the delete's rights and its ledger check; the print of the screen.
#include "admissionenv.h"
#include "db/tx.h"
#include "formdriver.h"
#include "hospital/admission/admission_store.h"
#include "common/grid/searchpanel.h"
#include "core/money.h"
#include "hospital/admission/frmac.h"
#include "platform/forms/datebox.h"
#include "secondyear.h"
#include "workingyear.h"
#include "years/yearsforms.h"
#include "users/rights.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>

using namespace hospital;

class RegistrationForm : public AdmissionEnv
{
protected:
    RegistrationForm()
    {
        env.exec("INSERT INTO DNMK (DR_NAME, SN) VALUES ('DR SEN', 'D1'), ('DR BOSE', 'D2')");
        env.exec("INSERT INTO TBL (TBL_NO, TBL_NAME) VALUES (1, 'GENERAL WARD'), (2, 'ICU')");
        env.exec(QStringLiteral("INSERT INTO %1 (CC_NAME) VALUES ('OBC'), ('GENERAL')").arg(env.yt("CCAT")));
        env.exec(QStringLiteral("INSERT INTO %1 (FC_NAME) VALUES ('PRIVATE'), ('CASH')").arg(env.yt("FCAT")));
        env.signIn("ADMIN");
    }

    FRMAC* open()
    {
        // As the menu opens it: handed no IPD number.
        FRMAC* f = showActive<FRMAC>();
        return f;
    }
    void store(const Admission& a)
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(saveAdmission(tx, Year, a, false));
        ASSERT_TRUE(tx.commit());
    }
    // Types the text into the box that holds the focus, then presses Enter there.
    static void typeEnter(const QString& text)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!text.isEmpty())
            QTest::keyClicks(w, text);
        pressEnter(w);
    }
    static QString focused()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
};

TEST_F(RegistrationForm, AnAdmissionTypedByKeysIsStoredWithThePatientsAccount)
{
    store(fullAdmission()); // IPD number 7
    FRMAC* f = open();
    EXPECT_EQ(f->TXTCODE->text(), "8");
    EXPECT_EQ(f->TXTDTA->Text(), today());
    EXPECT_EQ(f->txtety->text(), "STUDENT");

    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    typeEnter({});
    ASSERT_EQ(focused(), "TXTDTA");
    typeDate(f->TXTDTA, "06/05/2025");
    typeEnter({});
    ASSERT_EQ(focused(), "TXTTM");
    QTest::keyClick(f->TXTTM, Qt::Key_A, Qt::ControlModifier); // the time typed over whole
    typeEnter("09:30");
    typeEnter({}); // admission type stays "N"
    ASSERT_EQ(focused(), "TXTALTADM");
    typeEnter({});
    ASSERT_EQ(focused(), "txtclp");
    typeEnter("i"); // ICU, the only ward beginning with i
    ASSERT_EQ(focused(), "TXTROLL");
    EXPECT_EQ(f->txtclp->text(), "ICU");
    typeEnter("4");
    ASSERT_EQ(focused(), "TXT_DR");
    typeEnter({}); // the list opens on its first doctor
    typeEnter({}); // and takes him
    ASSERT_EQ(focused(), "txtname");
    EXPECT_EQ(f->TXT_DR->text(), "D2 DR BOSE");
    // An empty name is refused naming its own box.
    typeEnter({});
    EXPECT_EQ(env.msgs.texts(), QStringList{PatientNameBlank});
    ASSERT_EQ(focused(), "txtname");
    env.msgs.clear();
    typeEnter("ASHA D'SOUZA");
    typeEnter("35");
    typeEnter("F");
    ASSERT_EQ(focused(), "TXTSECTION");
    typeEnter({}); // a blank marital status opens its list
    ASSERT_EQ(focused(), "LISTM");
    QTest::keyClick(f->LISTM, Qt::Key_Down);
    QTest::keyClick(f->LISTM, Qt::Key_Down);
    typeEnter({});
    EXPECT_EQ(f->TXTSECTION->text(), "Unmarried");
    ASSERT_EQ(focused(), "TXTFNAME");
    typeEnter("JOHN");
    typeEnter("o"); // caste OBC
    ASSERT_EQ(focused(), "txtfcateg");
    typeEnter("p"); // charge category PRIVATE
    ASSERT_EQ(focused(), "txtfree");
    for (const char* text : {"", "FEVER", "", "", "", "TYPHOID", "", "", "500", "PARK STREET", "", "", "",
                             "", "", "9830011111", "", "", "", "", "", "FIRST VISIT"})
        typeEnter(QString::fromLatin1(text));
    ASSERT_EQ(focused(), "Command1");
    typeEnter({}); // SAVE
    ASSERT_EQ(env.msgs.texts().size(), 1) << env.msgs.texts().join("|").toStdString();
    EXPECT_TRUE(env.msgs.last().startsWith("ADMISSION SAVED: IPD NO ")) << env.msgs.last().toStdString();
    env.msgs.clear();

    const QList<QStringList> agen = env.rows(env.yt("AGEN"), {}, "WHERE ADNO = '8'");
    ASSERT_EQ(agen.size(), 1);
    const QStringList& r = agen[0];
    EXPECT_EQ(r.mid(0, 6), (QStringList{"8", "2025-05-06", "4", "ICU", "Unmarried", "ASHA D'SOUZA"}));
    EXPECT_EQ(r[9], "OBC");
    EXPECT_EQ(r[19], "PRIVATE");
    EXPECT_EQ(r[22], "N");
    EXPECT_EQ(r[26], "FEVER");
    EXPECT_EQ(r[29], "9830011111");
    EXPECT_EQ(r[30], "TYPHOID");
    EXPECT_EQ(r[31], "500");
    EXPECT_EQ(r[35], "09:30");
    EXPECT_EQ(r[36], "D2 DR BOSE");
    EXPECT_EQ(env.rows(env.yt("AGENO"), {}, "WHERE ADNO = '8'").value(0).value(10), "FIRST VISIT");
    const QList<QStringList> account = env.rows(env.yt("ACCOUNT"), {}, "WHERE NAME = 'ASHA D''SOUZA'");
    ASSERT_EQ(account.size(), 1);
    EXPECT_EQ(account[0].mid(2, 4), (QStringList{"Sundry Debtors", "0", "D", "PARK STREET"}));
    EXPECT_EQ(account[0][18], "STUDENT");

    // The screen is ready for the next patient: nothing of this one is left.
    EXPECT_EQ(f->TXTCODE->text(), "9");
    for (QLineEdit* box : {f->txtname, f->txtclp, f->TXT_DR, f->txtccateg, f->txtfcateg, f->txtrem, f->TXTROLL,
                           f->TXTAD1, f->TXTMOBILE})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(f->txtadty->text(), "N");
    // The admission date stays for the next patient.
    EXPECT_EQ(f->TXTDTA->Text(), "06/05/2025");
}

TEST_F(RegistrationForm, EnterPassesTheCasteAndChargeCategoryWhenTheirMastersAreEmpty)
{
    env.exec("DELETE FROM " + env.yt("CCAT"));
    env.exec("DELETE FROM " + env.yt("FCAT"));
    FRMAC* f = open();
    QTest::mouseClick(f->TXTFNAME, Qt::LeftButton);
    typeEnter("JOHN");
    ASSERT_EQ(focused(), "txtccateg");
    typeEnter({});
    ASSERT_EQ(focused(), "txtfcateg");
    EXPECT_EQ(f->txtccateg->text(), "");
    typeEnter({});
    ASSERT_EQ(focused(), "txtfree");
    EXPECT_EQ(f->txtfcateg->text(), "");
    EXPECT_FALSE(f->LIST3->isVisible());
    EXPECT_FALSE(f->LIST4->isVisible());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

// The save stores a caste and charge category left empty as a blank; reloaded, Enter
// passes both boxes as on a new admission, and the unchanged re-save writes the blanks again.
TEST_F(RegistrationForm, EnterPassesTheBlankCasteAndChargeCategoryOfAReloadedAdmission)
{
    env.exec("DELETE FROM " + env.yt("CCAT"));
    env.exec("DELETE FROM " + env.yt("FCAT"));
    Admission a = fullAdmission();
    a.caste = " ";
    a.chargeCategory = " ";
    store(a);
    const QList<QStringList> before = env.rows(env.yt("AGEN"));
    FRMAC* f = open();
    typeOver(f->TXTCODE, "7");
    pressEnter(f->TXTCODE);
    ASSERT_EQ(f->txtname->text(), "RAM O'NEIL");
    QTest::mouseClick(f->TXTFNAME, Qt::LeftButton);
    typeEnter({});
    ASSERT_EQ(focused(), "txtccateg");
    typeEnter({});
    ASSERT_EQ(focused(), "txtfcateg");
    typeEnter({});
    EXPECT_EQ(focused(), "txtfree");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ADMISSION SAVED: IPD NO 7"});
    EXPECT_EQ(env.rows(env.yt("AGEN")), before);
}

// Enter from the number box of a loaded admission to its save, taking what every box
// shows; the focus the walk ends on.
static QString walkToSave(FRMAC* f)
{
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    for (int i = 0; i < 120; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w || w == f->Command1)
            break;
        pressEnter(w);
    }
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// The doctor box writes the doctor as "serial number name": an admission saved so by
// keys, and one that holds his name alone, come back and are walked by Enter to the save
// and saved unchanged; the serial-number form typed by keys is taken, one that names no
// doctor is refused as typed.
TEST_F(RegistrationForm, AReloadedDoctorIsWalkedByEnterAndSavedAsItStands)
{
    FRMAC* f = open();
    QTest::mouseClick(f->txtclp, Qt::LeftButton);
    typeEnter("i");
    typeEnter("4");
    ASSERT_EQ(focused(), "TXT_DR");
    typeEnter({});
    typeEnter({});
    ASSERT_EQ(f->TXT_DR->text(), "D2 DR BOSE");
    typeEnter("ASHA D'SOUZA");
    QTest::mouseClick(f->TXTFNAME, Qt::LeftButton);
    typeEnter({});
    typeEnter("o");
    typeEnter("p");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts(), QStringList{"ADMISSION SAVED: IPD NO 1"});
    env.msgs.clear();

    // The stored admission's charge category is in the master.
    env.exec(QStringLiteral("INSERT INTO %1 (FC_NAME) VALUES ('GENERAL')").arg(env.yt("FCAT")));
    Admission nameAlone = fullAdmission();
    nameAlone.doctor = "DR SEN";
    store(nameAlone);
    for (const auto& [adno, shown] : {std::pair{"1", "D2 DR BOSE"}, {"7", "DR SEN"}}) {
        SCOPED_TRACE(adno);
        const auto sorted = [this] {
            QList<QStringList> rows = env.rows(env.yt("AGEN"));
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        const QList<QStringList> before = sorted();
        typeOver(f->TXTCODE, adno);
        pressEnter(f->TXTCODE);
        ASSERT_EQ(f->TXT_DR->text(), shown);
        EXPECT_EQ(walkToSave(f), "Command1");
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join("|").toStdString();
        EXPECT_EQ(f->TXT_DR->text(), shown);
        pressEnter(f->Command1);
        EXPECT_EQ(env.msgs.texts(), QStringList{QStringLiteral("ADMISSION SAVED: IPD NO %1").arg(adno)});
        env.msgs.clear();
        EXPECT_EQ(sorted(), before);
    }

    typeOver(f->TXTCODE, "1");
    pressEnter(f->TXTCODE);
    QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
    QTest::keyClick(f->TXT_DR, Qt::Key_A, Qt::ControlModifier);
    typeEnter("D1 DR SEN");
    EXPECT_EQ(focused(), "txtname");
    EXPECT_EQ(f->TXT_DR->text(), "D1 DR SEN");
    QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
    QTest::keyClick(f->TXT_DR, Qt::Key_A, Qt::ControlModifier);
    typeEnter("D1 DR BOSE");
    EXPECT_EQ(focused(), "TXT_DR");
    EXPECT_EQ(env.msgs.texts(), QStringList{"NOT FOUND: \"D1 DR BOSE\" IS NOT IN THE LIST"});
}

TEST_F(RegistrationForm, TheFormsOwnMessagesCarryItsCaptionAsTitle)
{
    FRMAC* f = open();
    typeOver(f->TXTCODE, {});
    typeEnter({});
    typeOver(f->TXTCODE, "8");
    pressEnter(f->TXTCODE);
    ASSERT_EQ(focused(), "TXTDTA");
    typeDate(f->TXTDTA, "31/02/2024");
    typeEnter({});
    ASSERT_EQ(focused(), "TXTDTA");
    typeDate(f->TXTDTA, "06/05/2025");
    typeOver(f->txtname, {});
    QTest::mouseClick(f->TXTBDT, Qt::LeftButton);
    std::vector<std::pair<QString, QString>> shown;
    for (const auto& m : env.msgs.shown)
        shown.emplace_back(m.text, m.title);
    EXPECT_EQ(shown, (std::vector<std::pair<QString, QString>>{
                         {"Invalid Admission No, Please Enter Again.", "Patient Registration"},
                         {"Invalid Admission Date Entered, Please Enter Again.", "Patient Registration"},
                         {"Invalid Name Entered, Please Enter Again.", "Patient Registration"}}));
}

TEST_F(RegistrationForm, EveryCaptionFitsItsLabelAndTheEmptyFramesStand)
{
    FRMAC* f = open();
    int checked = 0;
    for (const QLabel* l : f->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->isHidden())
            continue;
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 30);
    EXPECT_EQ(f->Frame3->title(), "BED STATUS");
    EXPECT_EQ(f->Frame4->title(), "");
    EXPECT_EQ(f->Frame3->palette().color(QPalette::Window), f->Frame1->palette().color(QPalette::Window));
}

TEST_F(RegistrationForm, AStoredAdmissionIsFoundCorrectedAndSavedInPlace)
{
    store(fullAdmission());
    FRMAC* f = open();
    typeOver(f->TXTCODE, "7");
    pressEnter(f->TXTCODE);
    EXPECT_EQ(f->txtname->text(), "RAM O'NEIL");
    EXPECT_EQ(f->TXTDTA->Text(), "06/05/2025");
    EXPECT_EQ(f->txtclp->text(), "GENERAL WARD");
    EXPECT_EQ(f->TXT_DR->text(), "D1 DR SEN");
    EXPECT_EQ(f->TXTROLL->text(), "12");
    EXPECT_EQ(f->TXTPI->text(), "/pictures/ram.jpg");
    EXPECT_EQ(f->loadedAdno(), "7");

    retype(f->txtrem, "SHIFTED");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ADMISSION SAVED: IPD NO 7"});
    env.msgs.clear();
    const QList<QStringList> agen = env.rows(env.yt("AGEN"));
    ASSERT_EQ(agen.size(), 1);
    EXPECT_EQ(agen[0][14], "10/05/2025") << "the discharge date is kept";
    EXPECT_EQ(agen[0][26], "FEVER") << "the reason is kept";
    EXPECT_EQ(agen[0][35], "10:15:00") << "the admission time is kept";
    EXPECT_EQ(env.rows(env.yt("AGENO")).value(0).value(10), "SHIFTED");
    EXPECT_EQ(env.rows(env.yt("AGENO")).value(0).value(11), "/pictures/ram.jpg");
    EXPECT_EQ(count("ACCOUNT"), 1);
}

// The advance comes back as stored, paise and all, and an unchanged re-save writes the
// same rows; an advance the reader refuses is named at SAVE and nothing is written.
TEST_F(RegistrationForm, AReloadedAdvanceSavesBackToTheSameRowsAndATextThatIsNoAmountIsRefused)
{
    Admission a = fullAdmission();
    a.advance = money::Paise(150050);
    store(a);
    const auto rows = [&] {
        return QList<QList<QStringList>>{env.rows(env.yt("AGEN")), env.rows(env.yt("AGENO")),
                                         env.rows(env.yt("ACCOUNT"))};
    };
    const QList<QList<QStringList>> before = rows();
    FRMAC* f = open();
    typeOver(f->TXTCODE, "7");
    pressEnter(f->TXTCODE);
    EXPECT_EQ(f->txthper->text(), "1500.5");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ADMISSION SAVED: IPD NO 7"});
    EXPECT_EQ(rows(), before);

    typeOver(f->TXTCODE, "7");
    pressEnter(f->TXTCODE);
    retype(f->txthper, "12x");
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{money::refusal(AdvanceBox, "12x")});
    EXPECT_EQ(focused(), "txthper");
    EXPECT_EQ(rows(), before);
}

TEST_F(RegistrationForm, AnAdmissionChangedOrDeletedElsewhereSinceItWasLoadedIsNotSavedOver)
{
    store(fullAdmission());
    FRMAC* f = open();
    typeOver(f->TXTCODE, "7");
    pressEnter(f->TXTCODE);
    ASSERT_EQ(f->loadedAdno(), "7");
    // Another desk moves the patient to bed 14 meanwhile.
    env.exec(QStringLiteral("UPDATE %1 SET ROLL = 14 WHERE ADNO = '7'").arg(env.yt("AGEN")));
    const auto stored = [&] { return env.rows(env.yt("AGEN")) + env.rows(env.yt("AGENO")); };
    const auto before = stored();
    retype(f->txtrem, "SHIFTED");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts()[0].contains("ADMISSION NO. 7 WAS CHANGED AT ANOTHER DESK")) << env.msgs.texts()[0].toStdString();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(f->txtrem->text(), "SHIFTED") << "the typed work stays";

    // Deleted meanwhile: the old copy does not bring it back.
    env.exec(QStringLiteral("DELETE FROM %1").arg(env.yt("AGEN")));
    env.exec(QStringLiteral("DELETE FROM %1").arg(env.yt("AGENO")));
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts()[0].contains("ADMISSION NO. 7 IS NO LONGER STORED")) << env.msgs.texts()[0].toStdString();
    EXPECT_TRUE(stored().isEmpty());
}

// The patient list hands the IPD number of its row: the form opens on that admission.
// A later opening that hands none (F3 on a bill's name) opens on a new admission, not on
// the number an earlier opening handed.
TEST_F(RegistrationForm, TheNumberThePatientListHandsIsLoadedAndAnOpeningHandingNoneIsNew)
{
    store(fullAdmission());
    FRMAC* f = showActive<FRMAC>(HandOver{.name = "7"});
    EXPECT_EQ(f->txtname->text(), "RAM O'NEIL");
    EXPECT_EQ(f->loadedAdno(), "7");
    ASSERT_TRUE(closeWindow(f));

    f = showActive<FRMAC>();
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->TXTCODE->text(), "8");
    EXPECT_EQ(f->loadedAdno(), "");
}

TEST_F(RegistrationForm, LeavingTheNumberBoxKeepsChangesTypedForTheNumberOnScreen)
{
    store(fullAdmission());
    FRMAC* f = open();
    typeOver(f->txtname, "NEW PATIENT");
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    pressEnter(f->TXTCODE); // the proposed number, unchanged
    EXPECT_EQ(f->txtname->text(), "NEW PATIENT");

    typeOver(f->TXTCODE, "7");
    env.answer(MessageBox::No);
    pressEnter(f->TXTCODE);
    EXPECT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_EQ(f->txtname->text(), "NEW PATIENT");
    EXPECT_EQ(f->TXTCODE->text(), "8");
}

TEST_F(RegistrationForm, AnAdmissionWithoutNumberDateWardDoctorOrNameIsNotStored)
{
    FRMAC* f = open();
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    pressEnter(f->TXTCODE);
    QTest::mouseClick(f->txtrem, Qt::LeftButton);
    // Emptied behind the boxes' own checks, which refuse to leave them empty: the save
    // checks them again all the same.
    f->TXTCODE->clear();
    f->TXTDTA->clearBox();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{AdmissionNoBlank, AdmissionDateBlank, WardBlank, DoctorBlank,
                                             PatientNameBlank}));
    EXPECT_EQ(count("AGEN"), 0);
    EXPECT_EQ(count("AGENO"), 0);
    EXPECT_EQ(count("ACCOUNT"), 0);
    EXPECT_EQ(f->TXTROLL->text(), "0") << "the check step's defaults stand in the boxes";
    EXPECT_EQ(f->TXTFNAME->text(), " ");
}

TEST_F(RegistrationForm, ABedThatIsNoNumberIsRefusedAsTypedAndNothingIsStored)
{
    FRMAC* f = open();
    // By keys from the ward to the bed, as the clerk types it.
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    typeEnter({});
    typeEnter({});
    typeEnter({});
    typeEnter({});
    typeEnter({});
    ASSERT_EQ(focused(), "txtclp");
    typeEnter("i");
    ASSERT_EQ(focused(), "TXTROLL");
    // Enter refuses it in the box, naming it and the text; the keyboard stays.
    typeEnter("B4");
    EXPECT_EQ(env.msgs.texts(), QStringList{BedBox + QStringLiteral(" \"B4\" IS NOT A NUMBER")});
    EXPECT_EQ(focused(), "TXTROLL");
    // Left by Tab as it stands, the save refuses it the same way.
    QTest::keyClick(f->TXTROLL, Qt::Key_Tab);
    ASSERT_EQ(focused(), "TXT_DR");
    typeEnter({});
    typeEnter({});
    typeEnter("ASHA");
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{BedBox + QStringLiteral(" \"B4\" IS NOT A NUMBER")});
    EXPECT_EQ(f->TXTROLL->text(), "B4") << "the text stays to be mended";
    EXPECT_EQ(focused(), "TXTROLL");
    EXPECT_EQ(count("AGEN"), 0);

    // Mended to its number, the bed is stored.
    retype(f->TXTROLL, "4");
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ADMISSION SAVED: IPD NO 1"});
    EXPECT_EQ(env.rows(env.yt("AGEN"), {"ROLL", "NAME"}), (QList<QStringList>{{"4", "ASHA"}}));
}

// The marital status list takes only an entry the clerk chose: Enter straight through
// the opened list leaves the status blank, and the admission is stored without one.
TEST_F(RegistrationForm, TheMaritalStatusListTakesOnlyAnEntryTheClerkChose)
{
    FRMAC* f = open();
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    for (const char* text : {"", "", "", "", ""})
        typeEnter(QString::fromLatin1(text));
    ASSERT_EQ(focused(), "txtclp");
    typeEnter("i");
    typeEnter("4");
    typeEnter({});
    typeEnter({});
    typeEnter("ASHA");
    typeEnter("35");
    typeEnter("F");
    ASSERT_EQ(focused(), "TXTSECTION");

    // What the clerk's keys choose in the list is taken.
    struct Case
    {
        QList<Qt::Key> keys;
        const char* letters;
        const char* taken;
    };
    for (const Case& c : {Case{{Qt::Key_Down}, "", "Married"}, Case{{Qt::Key_Down, Qt::Key_Down}, "", "Unmarried"},
                          Case{{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "", "Married"}, Case{{}, "u", "Unmarried"}}) {
        retype(f->TXTSECTION, "");
        pressEnter(f->TXTSECTION);
        ASSERT_EQ(focused(), "LISTM");
        for (Qt::Key k : c.keys)
            QTest::keyClick(f->LISTM, k);
        QTest::keyClicks(f->LISTM, QString::fromLatin1(c.letters));
        typeEnter({});
        EXPECT_EQ(f->TXTSECTION->text(), c.taken) << c.taken;
        EXPECT_EQ(focused(), "TXTFNAME");
    }

    // Enter through the list chooses nothing, and nothing is stored.
    retype(f->TXTSECTION, "");
    typeEnter({});
    ASSERT_EQ(focused(), "LISTM");
    EXPECT_EQ(f->TXTSECTION->text(), "") << "opening the list chooses nothing";
    typeEnter({});
    EXPECT_EQ(focused(), "TXTFNAME");
    EXPECT_FALSE(f->LISTM->isVisible());
    EXPECT_EQ(f->TXTSECTION->text(), "");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts(), QStringList{"ADMISSION SAVED: IPD NO 1"});
    EXPECT_EQ(env.rows(env.yt("AGEN"), {"SECTION", "NAME"}), (QList<QStringList>{{" ", "ASHA"}}));
}

TEST_F(RegistrationForm, DeletingNeedsTheRightALoadedAdmissionAndAnEmptyLedger)
{
    store(fullAdmission());
    FRMAC* f = open();

    // A number that was never loaded deletes nothing.
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{IpdNoNotFound});

    typeOver(f->TXTCODE, "7");
    pressEnter(f->TXTCODE);
    env.msgs.clear();
    env.exec("UPDATE USM SET P_TYPE = 'suadm' WHERE USER_NAME = 'ADMIN'");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{rights::refusalText(rights::Step::DeleteAdmission, "suadm")});
    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");

    env.exec(QStringLiteral("INSERT INTO %1 (NAME, DEBIT) VALUES ('RAM O''NEIL', 50)").arg(env.yt("LEDGER")));
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    // The question names the admission and the patient it deletes.
    const QString question = "DELETE FEE STUDENT DETAILS\nADMISSION NO. 7 OF RAM O'NEIL";
    EXPECT_EQ(env.msgs.texts(), (QStringList{question, HasTransactions}));
    EXPECT_EQ(count("AGEN"), 1);

    env.exec(QStringLiteral("DELETE FROM %1").arg(env.yt("LEDGER")));
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{question, "ADDMISSION NO DELETED SUCCESSFULY"}));
    EXPECT_EQ(count("AGEN"), 0);
    EXPECT_EQ(count("AGENO"), 0);
    EXPECT_EQ(count("ACCOUNT"), 0);
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->TXTCP->text(), "") << "nothing of the deleted patient stays on the screen";
}

TEST_F(RegistrationForm, PrintStagesTheScreenAsItStands)
{
    storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}, {"D_INV_SER", "A/"}});
    env.useSettings({{"D_KOT_PRINTER", "Report Printer"}, {"D_RPT_TY", 0}});
    env.printers.addPrinter("Report Printer");
    FRMAC* f = open();
    typeOver(f->txtname, "UNSAVED PATIENT");
    QTest::mouseClick(f->CMD_PRINT, Qt::LeftButton);
    const auto staged = tableRows(db::print(), "temp_agen", {});
    ASSERT_EQ(staged.size(), 1);
    EXPECT_EQ(staged[0][0], "A/1");
    EXPECT_EQ(staged[0][5], "UNSAVED PATIENT");
    EXPECT_EQ(staged[0][36], "CITY HOSPITAL");
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "REPORTIPD6");
    EXPECT_EQ(count("AGEN"), 0) << "printing stores nothing";
}

// An advance that is no amount is refused at PRINT in its box's words, never printed
// as an advance of 0.
TEST_F(RegistrationForm, PrintRefusesAnAdvanceThatIsNoAmount)
{
    storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}, {"D_INV_SER", "A/"}});
    env.useSettings({{"D_KOT_PRINTER", "Report Printer"}, {"D_RPT_TY", 0}});
    env.printers.addPrinter("Report Printer");
    store(fullAdmission());
    FRMAC* f = open();
    typeOver(f->TXTCODE, "7");
    pressEnter(f->TXTCODE);
    retype(f->txthper, "12x");
    env.msgs.clear();
    QTest::mouseClick(f->CMD_PRINT, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().contains(money::refusal(AdvanceBox, "12x"))) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(focused(), "txthper");
    EXPECT_TRUE(env.printers.jobs.isEmpty()) << "nothing printed";
}

TEST_F(RegistrationForm, TheChainWalksForwardAndUpGoesWhereTheFormSays)
{
    FRMAC* f = open();
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    pressEnter(f->TXTCODE);
    struct Case { QLineEdit* from; const char* up; };
    for (const Case& c : {Case{f->txtadty, "TXTALTADM"}, Case{f->TXTALTADM, "TXTDTA"}, Case{f->txthsub, "txttc"},
                          Case{f->TXTBDT, "txtname"}, Case{f->txtrem, "txtbs"}}) {
        QTest::mouseClick(c.from, Qt::LeftButton);
        ASSERT_EQ(focused(), c.from->objectName());
        QTest::keyPress(c.from, Qt::Key_Up);
        EXPECT_EQ(focused(), c.from->objectName()) << "Up acts when released";
        QTest::keyRelease(c.from, Qt::Key_Up);
        EXPECT_EQ(focused(), c.up) << c.from->objectName().toStdString();
    }
    QTest::mouseClick(f->txtsex, Qt::LeftButton);
    ASSERT_EQ(focused(), "txtsex");
    pressEsc(f->txtsex);
    EXPECT_TRUE(forms().isLoaded("FRMAC")) << "Esc does nothing in the sex box";
    QTest::mouseClick(f->TXTBDT, Qt::LeftButton);
    pressEsc(f->TXTBDT);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMAC"));
}

TEST_F(RegistrationForm, TheSearchPanelFindsAnAdmissionByNumberNameOrMobileAndEnterLoadsIt)
{
    store(fullAdmission()); // 7, RAM O'NEIL, 9830012345
    Admission other = fullAdmission();
    other.ipdNo = "12";
    other.name = "SITA DEVI";
    other.mobile = "9000000000";
    store(other);
    FRMAC* f = open();
    auto* panel = f->findChild<SearchPanel*>("Frame5");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->rowTexts(0).value(0), "12") << "the highest IPD number first";
    EXPECT_EQ(panel->rowTexts(1).value(0), "7");

    QLineEdit* byName = panel->box(1);
    typeOver(byName, "ram o'");
    pressEnter(byName);
    EXPECT_EQ(panel->rowTexts(0).value(2), "IPD ETAILS");
    EXPECT_EQ(panel->rowTexts(1).mid(0, 3), (QStringList{"7", "06-05-2025", "RAM O'NEIL"}));
    EXPECT_TRUE(panel->rowTexts(2).value(0).isEmpty());

    QLineEdit* byMobile = panel->box(2);
    typeOver(byMobile, "9000000000");
    pressEnter(byMobile);
    EXPECT_EQ(panel->rowTexts(1).value(0), "12");
    clickCell(panel->grid(), 1, 3);
    ASSERT_TRUE(panel->grid()->hasFocus());
    pressEnter(panel->grid());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(f->TXTCODE->text(), "12");
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
    EXPECT_EQ(f->loadedAdno(), "12");

    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    QLineEdit* byNumber = panel->box(0);
    typeOver(byNumber, "99");
    pressEnter(byNumber);
    EXPECT_EQ(env.msgs.texts(), QStringList{IpdNoNotFound});

    QTest::mouseClick(panel->newButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(f->TXTCODE->text(), "13");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_TRUE(f->TXTDTA->hasFocus());
}

namespace {

// QUIT and Esc ask before a typed patient goes, with the quit question every document
// screen asks: No (also Enter alone) keeps the screen as typed; an untouched screen
// closes at once.
TEST_F(RegistrationForm, QuitAndEscAskBeforeATypedPatientGoes)
{
    FRMAC* f = open();
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{}) << "nothing typed: nothing asked";
    EXPECT_FALSE(forms().isLoaded("FRMAC"));

    f = open();
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClicks(f->txtname, "ASHA D'SOUZA");
    QTest::mouseClick(f->TXTBDT, Qt::LeftButton);
    QTest::keyClicks(f->TXTBDT, "35");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    ASSERT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    ASSERT_TRUE(forms().isLoaded("FRMAC"));
    EXPECT_EQ(f->txtname->text(), "ASHA D'SOUZA");
    EXPECT_EQ(f->TXTBDT->text(), "35");

    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->TXTBDT, Qt::LeftButton);
    pressEsc(f->TXTBDT);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_TRUE(forms().isLoaded("FRMAC"));
    EXPECT_EQ(f->txtname->text(), "ASHA D'SOUZA");

    env.answer(MessageBox::Yes);
    pressEsc(f->TXTBDT);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMAC"));
}

} // namespace

// Financial Year > Select taken by keys: the registration opened afterwards numbers and
// searches in the year now selected, not the one it was first opened in.
TEST_F(RegistrationForm, OpenedAfterAnotherYearIsSelectedItWorksInThatYear)
{
    registerYearsForms();
    store(fullAdmission()); // IPD number 7, in year 4
    secondyear::make(env);
    FRMAC* f = open();
    EXPECT_EQ(f->TXTCODE->text(), "8");
    closeWindow(f);

    FRMFYSL* years = secondyear::choose();
    ASSERT_EQ(app().YearCode, 5);
    EXPECT_EQ(years, nullptr) << "the year window closes once the year is taken";

    f = open();
    EXPECT_EQ(f->TXTCODE->text(), "1");
}

namespace {

// An empty Patient Name is said when the clerk goes on from it on an admission he is
// typing, never when he only passes through a new form, forwards or backwards.
TEST_F(RegistrationForm, AnEmptyNameIsSaidOnlyWhenLeftForwardOnAnAdmissionBeingTyped)
{
    FRMAC* f = open();
    auto* panel = f->findChild<SearchPanel*>("Frame5");
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->newButton(), Qt::LeftButton);
    ASSERT_FALSE(panel->isVisible());
    env.msgs.clear();

    QTest::mouseClick(f->txtname, Qt::LeftButton);
    ASSERT_EQ(focused(), "txtname");
    QTest::keyClick(f->txtname, Qt::Key_Tab);
    EXPECT_EQ(focused(), "TXTBDT");
    QTest::keyClick(f->TXTBDT, Qt::Key_Backtab);
    ASSERT_EQ(focused(), "txtname");
    QTest::keyClick(f->txtname, Qt::Key_Backtab);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();

    // With the age typed, Tab on from the empty name says so; going back does not.
    QTest::mouseClick(f->TXTBDT, Qt::LeftButton);
    QTest::keyClicks(f->TXTBDT, "34");
    QTest::keyClick(f->TXTBDT, Qt::Key_Backtab);
    ASSERT_EQ(focused(), "txtname");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    QTest::keyClick(f->txtname, Qt::Key_Tab);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Invalid Name Entered, Please Enter Again."});
    EXPECT_EQ(focused(), "TXTBDT") << "the focus goes where it was sent";

    // SAVE still refuses the empty name.
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().contains(PatientNameBlank)) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(count("AGEN"), 0);
}

} // namespace
