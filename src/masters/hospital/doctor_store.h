#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

// The doctors of DNMK with the visit charge of each. The doctor master shows the whole
// table and writes it anew: every row is deleted and every doctor with an SN and a
// name inserted again. Nothing keeps names unique.
namespace masters {

struct Doctor
{
    QString sn;     // the short text shown before the name
    QString name;   // DR_NAME
    QString charge; // the visit charge as the screen shows it; empty for 0

    bool operator==(const Doctor&) const = default;
};

// Every doctor ordered by name (letter case ignored); a Null shows as an empty text.
Result<QList<Doctor>> loadDoctors(QSqlDatabase db);

// Whether saveDoctors writes the doctor: an SN and a name that are neither empty nor
// one blank.
bool savesDoctor(const Doctor& d);
// The index of the first doctor that would be written with a charge that is not an
// amount of money, or one below 0 or past the paisa (an empty charge is 0); -1 when
// every charge reads.
int firstBadCharge(const QList<Doctor>& doctors);

// Writes DNMK anew from the list, in list order: the doctors savesDoctor refuses are
// left out, each other one becomes (DR_NAME, SN, "", "", "", SAVE_TM, CPER, 1,
// "VISIT CHARGE"), SAVE_TM being `at` in the long time format, one value for the whole
// save, and CPER the charge as typed, to every digit. Every charge is checked
// before anything is deleted; a bad charge or a failing statement writes nothing and
// names what was wrong. The status counts the doctors written.
Status saveDoctors(db::Tx& tx, const QList<Doctor>& doctors, QTime at = QTime::currentTime());

} // namespace masters
