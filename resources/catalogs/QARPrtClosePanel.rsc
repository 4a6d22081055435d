// Resources of the close surface's classic panel.
CloseTitle = "Close Surface Definition";
