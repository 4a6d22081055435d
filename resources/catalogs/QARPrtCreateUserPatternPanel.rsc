// Resources of the classic user pattern panel.
UserPatternPanelTitle = "User Pattern Definition";
BagListSelectorTitle = "Positions";
FrmRoot.FrmMain.RefDefinitionFrame.Pos.Title = "Positions:";
FrmRoot.FrmMain.RefDefinitionFrame.QvoLabel.Title = "Instance(s):";
FrmRoot.FrmMain.RefItemFrame.AnchorSelLabel.Title = "Anchor:";
FrmRoot.FrmMain.RefDefinitionFrame.Pos.ShortHelp = "Position Elements.";
FrmRoot.FrmMain.RefDefinitionFrame.Pos.LongHelp = "Specifies the position Elements, which could be a Sketch of points, 3D points or Axis Systems.";
FrmRoot.FrmMain.RefDefinitionFrame.Pos.Help = "Specifies the Elements to define positions.";
FrmRoot.FrmMain.RefItemFrame.AnchorSel.Help = "Anchor point";
FrmRoot.FrmMain.RefItemFrame.AnchorSel.LongHelp = "Select the point from which the positions are measured";
