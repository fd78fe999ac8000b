// The game's own controls as screen readers see them: the board as a table, the stock as a
// list, the spoken report as a notification.
#pragma once

class QObject;

// Once per program; later calls do nothing.
void InstallAccessibleFactory();
// Forgets what a screen reader was told about object so far, so that it is asked anew; for
// controls that become what the factory knows only after they were made.
void RenewAccessible(QObject* object);
