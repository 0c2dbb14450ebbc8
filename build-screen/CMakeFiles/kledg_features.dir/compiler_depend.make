# Empty compiler generated dependencies file for kledg_features.
# This may be replaced when dependencies are built.
