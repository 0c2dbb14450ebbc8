# Empty dependencies file for kledg.
# This may be replaced when dependencies are built.
