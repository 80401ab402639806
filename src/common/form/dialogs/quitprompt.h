#pragma once

// The quit question of the masters and the trading bills: "DO WANT TO QUIT " with Yes
// and No. True when the user answered Yes; the caller then closes its own form and
// releases only what is its own.
namespace quitprompt {
bool ask();
}
