// The oral countdown as assistive technology meets it: the large type is a label named "Time
// left for the oral exam" whose text is the time it shows, read when asked and never told each
// second; the times the countdown picks are told as notifications of the window that is open
// (the question box over the main window, or the main window), which a screen reader speaks.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace tw::qt {

// The property of the large type's widget that holds the time it shows.
inline constexpr char kCountdownTextProperty[] = "tallwickCountdownText";

// Tells text as a notification of window.
void AnnounceCountdownIn(QWidget* window, const QString& text);

// The accessible of the large type or of a notification, else nullptr (for the factory).
QAccessibleInterface* NewCountdownAccessible(QObject* object);

}  // namespace tw::qt
