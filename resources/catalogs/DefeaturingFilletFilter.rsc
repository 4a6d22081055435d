// The fillet filter may be made by the user.
Instantiable = "true";
