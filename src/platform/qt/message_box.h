// Message boxes with the buttons and icon that Windows message-box flags ask for.
#pragma once

#include <QMessageBox>

#include <memory>
#include <string_view>

namespace tw::qt {

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, std::string_view text,
                                            std::string_view caption, unsigned flags);
// IDOK, IDCANCEL, IDYES or IDNO for the button that closed the box; a box closed otherwise
// answers as Esc would on Windows (Cancel, else No, else OK).
int MessageBoxAnswer(const QMessageBox& box, unsigned flags);

}  // namespace tw::qt
