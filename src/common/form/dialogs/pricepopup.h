#pragma once

// Set once the item price and discount pop-up of the trading bills has been shown in
// this run, and kept until the program ends. From then on the lab bill's age box, the
// histopathology screen's boxes and the trading bill's payment box type over what they
// hold.
bool& pricePopUpShown();
