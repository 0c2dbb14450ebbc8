# Empty compiler generated dependencies file for kledg_screen.
# This may be replaced when dependencies are built.
