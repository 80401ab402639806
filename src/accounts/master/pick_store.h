#pragma once

#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// What the account and product pick list reads: the year's items (SCHEEM) by code and
// by name. The accounts it reads through account_store.h.
namespace accounts::pick {

struct Item
{
    QString SG_CODE;
    QString SG_NAME;
};

// Every item of the year, in name order.
Result<QList<Item>> items(QSqlDatabase db, int yearCode);
// The name of the first item whose code, or whose name, equals the text (letter case
// ignored); none when there is no such item.
Result<std::optional<QString>> itemByCode(QSqlDatabase db, int yearCode, const QString& code);
Result<std::optional<QString>> itemByName(QSqlDatabase db, int yearCode, const QString& name);

} // namespace accounts::pick
