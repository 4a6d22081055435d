# The link feature VelmorUI_needed, with which VelmorUI::VelmorUI links the library: the library
# between --push-state,--no-as-needed and --pop-state, so that a linker dropping the libraries
# nothing refers to (--as-needed) keeps this one, whose static registrations are what a host links
# it for, and goes on dropping the others. Read by the build and by the installed package.
set(CMAKE_LINK_LIBRARY_USING_VelmorUI_needed "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_VelmorUI_needed_SUPPORTED TRUE)
