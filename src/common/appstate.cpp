#include "common/appstate.h"

#include "db/schema.h"

AppState& app()
{
    static AppState state;
    return state;
}

QString ytName(const QString& base) { return schema::yearName(app().YearCode, base); }

QString yt(const QString& base) { return schema::quoted(ytName(base)); }
