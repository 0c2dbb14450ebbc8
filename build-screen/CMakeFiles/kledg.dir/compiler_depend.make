# Empty compiler generated dependencies file for kledg.
# This may be replaced when dependencies are built.
