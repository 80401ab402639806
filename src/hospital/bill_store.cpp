#include "hospital/bill_store.h"

#include "accounts/income_account.h"
#include "db/sql.h"

#include <QLocale>
#include <QTime>

namespace hospital {

QString boxOrBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// The system's long time format without its time zone name ("20:35:23", not
// "20:35:23 UTC").
QString saveTimeText()
{
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(QTime::currentTime(), format.trimmed());
}

Status ensurePatientAccount(db::Tx& tx, int yearCode, const QString& name, const QString& address1,
                            const QString& address2, const QString& address3)
{
    const QString account = boxOrBlank(name);
    const auto exists = accounts::accountExists(tx.db(), yearCode, account);
    if (!exists)
        return exists.status();
    if (*exists)
        return Status::success();
    const QString blank = QStringLiteral(" ");
    QVariantList row{account, blank, QStringLiteral("Sundry Debtors"), 0, QStringLiteral("D"),
                     boxOrBlank(address1), boxOrBlank(address2), boxOrBlank(address3)};
    while (row.size() < 19)
        row.append(blank);
    return db::insertRow(tx, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")), row);
}

} // namespace hospital
