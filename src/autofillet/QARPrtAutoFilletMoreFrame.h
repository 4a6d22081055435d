// QARPrtAutoFilletMoreFrame: the More part of the automatic fillet panel, a help picture of the
// automatic fillet chosen by the selection type, the threshold option and the feature mode, whose
// texts name the inputs, red while one the selection type needs is missing.
#pragma once

#include <vector>

#include "qar/dialog.h"

class QARPrtHelpingPictureFrame;

class QARPrtAutoFilletMoreFrame : public QARDlgFrame {
 public:
  QARPrtAutoFilletMoreFrame(QARDialog* father, const QARString& name, int width, int height);
  ~QARPrtAutoFilletMoreFrame() override;
  QARPrtAutoFilletMoreFrame(const QARPrtAutoFilletMoreFrame&) = delete;
  QARPrtAutoFilletMoreFrame& operator=(const QARPrtAutoFilletMoreFrame&) = delete;

  // The picture and texts of the state; mode 0 solid, 1 surfacic (any other shows no picture).
  void ShowPicture(int facesToFillet, int thresholdActive, int mode);
  // missing holds the panel states of the empty lists (3 faces to fillet, 0 functional faces,
  // 1 slivers); a text is red when its list is missing and the selection type asks for it.
  void UpdateTextColors(const std::vector<int>& missing, int selectionType);
  QARPrtHelpingPictureFrame* GetHelper() const { return helper_; }

  QARString GetResourceFilename(int index) const override;
  void RequestDelayedDestruction() override;

 private:
  QARPrtHelpingPictureFrame* helper_ = nullptr;  // a child of the frame, which the dialog tree ends
};
