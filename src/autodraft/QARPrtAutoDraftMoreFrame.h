// QARPrtAutoDraftMoreFrame: the More part of the automatic draft panel, a help picture of the
// draft (adding or removing material) whose texts name the inputs, red while an input is missing.
#pragma once

#include <vector>

#include "autodraft/QARPrtAutoDraftPictureLabels.h"
#include "qar/dialog.h"

class QARPrtHelpingPictureFrame;

// The inputs the picture names; the codes SetTextColors takes.

class QARPrtAutoDraftMoreFrame : public QARDlgFrame {
 public:
  QARPrtAutoDraftMoreFrame(QARDialog* father, const QARString& name, int width, int height);
  ~QARPrtAutoDraftMoreFrame() override;
  QARPrtAutoDraftMoreFrame(const QARPrtAutoDraftMoreFrame&) = delete;
  QARPrtAutoDraftMoreFrame& operator=(const QARPrtAutoDraftMoreFrame&) = delete;

  // The picture of the mode with its four texts, not redrawn yet.
  void ShowPicture(bool removeMode);
  // The texts of the inputs in missing red, the others green; then the picture is redrawn.
  void SetTextColors(std::vector<int> missing);
  QARPrtHelpingPictureFrame* GetHelper() const { return helper_; }

  QARString GetResourceFilename(int index) const override;
  void RequestDelayedDestruction() override;

 private:
  QARPrtHelpingPictureFrame* helper_ = nullptr;  // a child of the frame, which the dialog tree ends
};
