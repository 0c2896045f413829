# Values that the program shares with the rest of the suite. The defaults are made up.
set(SORVANCE_VENDOR_ID 0x7E5A CACHE STRING "PCI vendor id of the adapters' maker")
set(SORVANCE_UI_CLASS_ID "{5C0B7A41-93D2-4E68-B1F7-2A6D84C903E5}" CACHE STRING
    "Class id of the UI extension")
set(SORVANCE_PAN_UI_CLASS_ID "{E2947D06-1B5F-4C3A-8D70-F63B59A1C824}" CACHE STRING
    "Class id of the kPAN adapter's UI extension")
set(SORVANCE_MARKER_TEXT [[@SUITE_NAME@,@HOST_KEY@]] CACHE STRING "The framework marker, 23 characters")
set(SORVANCE_FALLBACK_SERIAL 0x51C7E20B CACHE STRING "Takes the place of a volume serial that cannot be read")
set(SORVANCE_SCRAMBLE_START 0x35 CACHE STRING "First key of the prompt's scrambling, 7 bits")
set(SORVANCE_SCRAMBLE_STEP 0x1D CACHE STRING "What that key grows by with every byte, 7 bits")

configure_file(cmake/build_settings.h.in generated/build_settings.h @ONLY)
