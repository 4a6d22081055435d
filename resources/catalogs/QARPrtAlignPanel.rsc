// The titles of the replace-face classic panel's labels.
FrmRoot.FrmMain.Frame0.Frame1.TargetSurfaceLabel.Title = "Replacing surface:";
FrmRoot.FrmMain.Frame0.Frame2.RemoveFaceLabel.Title = "Faces to remove:";
FrmRoot.FrmMain.Frame0.SupportFrame.ObjectToAlignLabel.Title = "Object to align:";
