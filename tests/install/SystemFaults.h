// A failure at one chosen system call of the program's own. The test program is linked so that
// the calls of the program's libraries that change or read files (opening, reading, writing,
// flushing, closing, renaming, making and removing files, folders and links, changing their
// permissions and times, and listing folders) pass through here. Unarmed, every call goes
// straight on; armed, the calls are counted and the chosen one fails with EIO.
#pragma once

#include <string>

namespace SystemFaults {

// Counts calls from now on, and makes call number failAt fail; with 0 none fails.
void Arm(int failAt);
// Stops counting; the number of calls counted since Arm.
int Disarm();
// The call that failed, with the path it was given where it had one; empty when none did.
std::string FailedCall();

}  // namespace SystemFaults
