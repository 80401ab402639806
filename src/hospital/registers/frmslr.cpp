/*
 * Configures RegisterForm with the IPD query, column widths and bill screen; the base does the
 * rest.
 */
#include "hospital/registers/frmslr.h"

FRMSLR::FRMSLR()
    : RegisterForm(Name, {hospital::RegisterKind::Ipd, QStringLiteral("IPD REGISTER"),
                          {500, 2000, 2000, 1000, 4000, 1000, 1500, 1000, 1000, 1000}, hospital::ipdRegister,
                          QStringLiteral("FRMNKOTE")})
{
}
