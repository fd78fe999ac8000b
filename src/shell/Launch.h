// Handing work to the desktop: starting programs, opening documents and web pages, mail.
#pragma once

#include <string>

// Starts an executable file directly with parameters as its arguments, or opens anything else
// (a document, a folder, a URL) with the desktop's default program. With quoteParameters the
// whole parameters text is one argument; otherwise it is split at blanks. minimised has no
// effect here. Raises "Failed to run file." when nothing could be started. The opener is not
// waited for: while an event loop runs, a document or page it then cannot open is reported
// as "Failed to run file." once it ends.
void RunFile(const std::string& file, const std::string& parameters,
             const std::string& workingDirectory, bool minimised, bool quoteParameters);
// Opens a new message to address in the default mail program. Failures pass silently.
void SendMailTo(const std::string& address);
// As SendMailTo, with subject and body filled in for the player to edit.
void SendMailWithDialog(const std::string& address, const std::string& subject,
                        const std::string& body);
