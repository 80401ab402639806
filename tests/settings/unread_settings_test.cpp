// The settings screens over a settings record they could not read: each says so when it
// opens and its save stores nothing over the record.
#include "formdriver.h"
#include "settings/frm_confo.h"
#include "settings/frmprinter.h"
#include "settings/frmsadm.h"
#include "stubforms.h"
#include "testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

TEST(UnreadSettings, EveryScreenSaysSoAndSavesNothingOverTheRecord)
{
    struct Screen
    {
        const char* name;
        const char* table;  // renamed away while the screen opens
        const char* column; // the column the typed box would write
        std::function<Form*(TestEnv&)> open;
        std::function<QLineEdit*(Form*)> box;
        std::function<QPushButton*(Form*)> save;
    };
    const Screen screens[] = {
        {"FRM_CONFO", "RPTSS", "DTPM", [](TestEnv&) { return showActive<FRM_CONFO>(); },
         [](Form* f) { return static_cast<FRM_CONFO*>(f)->box("TXT_TP_M"); },
         [](Form* f) { return static_cast<FRM_CONFO*>(f)->Command7; }},
        {"FRM_CONFO without its screen size", "SC", "DTPM", [](TestEnv&) { return showActive<FRM_CONFO>(); },
         [](Form* f) { return static_cast<FRM_CONFO*>(f)->box("TXT_TP_M"); },
         [](Form* f) { return static_cast<FRM_CONFO*>(f)->Command7; }},
        {"FRMSADM", "RPTSS", "DMSDR",
         [](TestEnv& env) {
             // The supervisor's first use sets the installation's code, typed twice, which
             // opens the panel.
             env.signIn("SUPERVISOR");
             auto* f = showActive<FRMSADM>();
             for (int i = 0; i < 2; ++i) {
                 retype(f->TXTPASS, "K4D6-H1QZ-8035");
                 pressEnter();
             }
             EXPECT_TRUE(f->box("TXT_DMSDR")->isVisible()) << env.msgs.texts().join("|").toStdString();
             return f;
         },
         [](Form* f) { return static_cast<FRMSADM*>(f)->box("TXT_DMSDR"); },
         [](Form* f) { return static_cast<FRMSADM*>(f)->Command7; }},
        {"FRMPRINTER", "RPTSS", "D_BILL_PRINTER", [](TestEnv&) { return showActive<FRMPRINTER>(); },
         [](Form* f) { return static_cast<FRMPRINTER*>(f)->TXT_BILL; },
         [](Form* f) { return static_cast<FRMPRINTER*>(f)->Command1; }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        TestEnv env;
        const QString sql = QString("SELECT %1 FROM RPTSS").arg(s.column);
        const QVariant stored = env.scalar(sql);
        env.exec(QString("ALTER TABLE %1 RENAME TO AWAY").arg(s.table));
        Form* f = s.open(env);
        ASSERT_FALSE(env.msgs.texts().isEmpty());
        EXPECT_TRUE(env.msgs.texts().first().startsWith("THE SETTINGS COULD NOT BE READ: "))
            << env.msgs.texts().first().toStdString();
        EXPECT_TRUE(env.msgs.texts().first().contains(s.table)) << env.msgs.texts().first().toStdString();
        env.exec(QString("ALTER TABLE AWAY RENAME TO %1").arg(s.table));
        env.msgs.clear();
        retype(s.box(f), "NEW 42");
        QTest::mouseClick(s.save(f), Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), QStringList{"NOTHING WAS SAVED: THE SETTINGS COULD NOT BE READ"});
        EXPECT_EQ(env.scalar(sql), stored);
        forms().unloadAll();
    }
}
