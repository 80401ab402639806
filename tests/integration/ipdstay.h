#pragma once

// A stay to bill: patient admission 1 in ward GENERAL under DR SEN, the ward's room rent
// at 1,000 a day, and the room rent typed by keys on the IPD bill screen.
#include "common/firm/appstate.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/admission/admission_store.h"
#include "hospital/ipd/frmnkot.h"
#include "platform/forms/datebox.h"
#include "program.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace ipdstay {

// Admits `name` today as admission 1, with the room rent and the doctor at his fee.
inline void admit(const char* name, double doctorFee)
{
    const int year = app().YearCode;
    QSqlDatabase d = db::data();
    ASSERT_TRUE(putRow(d, db::TableRef::year(year, "FEEN"), {"ROOM RENT", "Y", "WARD", 0, 1, 0, 1000.0, 3}));
    ASSERT_TRUE(putRow(d, db::TableRef::fixed("DNMK"), {"DR SEN", "D1", "", "", "", "", doctorFee, 2, "MEDICINE"}));
    hospital::Admission adm;
    adm.ipdNo = "1";
    adm.date = QDate::currentDate();
    adm.ward = "GENERAL";
    adm.bed = cellreader::read(QStringLiteral("4"), hospital::BedBox, cellreader::Typed::Count);
    adm.name = QLatin1String(name);
    adm.doctor = "D1 DR SEN";
    db::Tx tx(d);
    const auto saved = hospital::saveAdmission(tx, year, adm, false);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    ASSERT_TRUE(tx.commit());
}

// From the charge date of the patient picked: the room rent for `days` days, today's
// date and time as proposed, the charge by part of its name.
inline void keyRoomRent(FRMNKOT* f, const char* days)
{
    Program::enter(f->TXT_EN_DT);
    Program::enter(f->TXT_EN_TM);
    QTest::keyClicks(f->TXT_PRODUCT, "rent");
    Program::enter(f->TXT_PRODUCT);
    Program::enter(f->TXT_PR);
    QTest::keyClicks(f->TXT_Q_UN, days);
    Program::enter(f->TXT_Q_UN);
    QTest::keyClick(f->TXT_AMT, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

} // namespace ipdstay
