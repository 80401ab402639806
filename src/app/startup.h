#pragma once

#include <QSqlDatabase>

// The program-wide values that the main window's load sets: fixed captions and invoice
// texts, the working financial year and the firm's texts from FFYR, the settings
// record from RPTSS and the window geometry from SC. Every read that fails is passed
// over and leaves the values it would have set as they were.
namespace startup {

// Fixed texts of the implementer's choice.
extern const char* const ProductTitle;
extern const char* const MainCaption;
// The firm's name until a year's record names it (also the first year's record).

// Names the organisation and the application (the program folder and the settings go
// by them). No display name is set: the window system would append it to every
// window's caption, and each form shows exactly its own caption.
void nameApplication();

// Steps 1-11 of the main window's load, over db (EMPLOYEE.db).
void loadProgramValues(QSqlDatabase db);


} // namespace startup
