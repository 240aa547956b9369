#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

class T_ComDevice_Config;

// Key-code rules shared by the validation and the key page. Key codes are hexadecimal:
// "abcdef123456" and "ABCDEF123456" are one physical key, so codes compare without case.
namespace Checks {

// Whether two key codes name the same key.
bool Same_Code(QStringView a, QStringView b);
// Empty, all zeros or "************": a code that names no key.
bool Is_Blank_Code(QStringView code);

// The number of another key holding the same code as key index (index > 0) or as code
// (index 0, nothing skipped); 0 when none. Blank codes and "FFFFFFFFFFFF" never collide.
qint32 Check_Code_Double(const T_ComDevice_Config& doc, qint32 index, const QString& code = {});

// Whether the crypto fob secret, normalised to "XXXX-XXXX-XXXX-XXXX", is a factory value.
bool Is_Factory_CryCode(const QString& secret);

} // namespace Checks
