// Stands in for the error dialog: records every report instead of showing it.
#pragma once

#include <string>
#include <vector>

#include "foundation/Error.h"

struct TReport {
  std::string FinalMessage;
  std::string ContextText;
};

class TRecordingPresenter final : public IErrorPresenter {
 public:
  TRecordingPresenter();  // installs itself as Err's presenter and resets Err
  ~TRecordingPresenter() override;

  std::vector<TReport> Reports;

  bool ShowError(const std::string& description, const std::string& contextText,
                 bool* noFurtherErrors) override;

  // Final messages of the reports so far, in order.
  std::vector<std::string> Messages() const;
};
