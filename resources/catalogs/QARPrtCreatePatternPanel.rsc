// Resources of the classic pattern panels' object-to-pattern field.
RefItemFramePrompt = "Object to Pattern";
CurrentSolid       = "Current Solid";
FrmRoot.FrmMain.RefItemFrame.FraItem.Help     = "Objects to pattern";
FrmRoot.FrmMain.RefItemFrame.FraItem.LongHelp = "Select the objects the pattern copies";
