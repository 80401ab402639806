#pragma once

#include <QString>

// The first clause printed under the bills: cheques payable to the firm by name.
// Built from the company name wherever the working year's company is loaded.
QString billClause1(const QString& compName);
