/*
 * Collects each report in a list and lets the caller go on. It serves as Err's presenter from
 * construction to destruction, which leaves none installed, so only one should live at a time.
 */
#include "support/RecordingPresenter.h"

TRecordingPresenter::TRecordingPresenter() {
  Err.Reset();
  Err.SetPresenter(this);
}

TRecordingPresenter::~TRecordingPresenter() { Err.SetPresenter(nullptr); }

bool TRecordingPresenter::ShowError(const std::string& description, const std::string& contextText,
                                    bool* noFurtherErrors) {
  Reports.push_back({description, contextText});
  if (noFurtherErrors != nullptr) *noFurtherErrors = false;
  return true;
}

std::vector<std::string> TRecordingPresenter::Messages() const {
  std::vector<std::string> messages;
  for (const auto& report : Reports) messages.push_back(report.FinalMessage);
  return messages;
}
