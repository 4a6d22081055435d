// Where the texts of the automatic draft's help picture stand, in pixels from the picture's
// centre (x to the right, y upwards); the picture is at most 240 by 225.
NlsTextFuncSurfXPosId = "-110.0";
NlsTextFuncSurfYPosId = "90.0";
NlsTextFuncSurf1XPosId = "20.0";
NlsTextFuncSurf1YPosId = "-70.0";
NlsPullDirXPosId = "60.0";
NlsPullDirYPosId = "100.0";
NlsTextPartElemXPosId = "-110.0";
NlsTextPartElemYPosId = "-100.0";
